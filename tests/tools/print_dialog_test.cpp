/*
 * Prints through the dialog into a PDF in the sandbox and reads the pages back as text with
 * pdftotext, which must be installed. The fixture owns the printer, and print_with goes through
 * the dialog once while printed turns the file into lines per page. The tests cover page counts
 * and layout, the choice of what to print, messages for jobs that fail, and the care taken with an
 * existing file.
 */
#include "support/file_size_limit.h"
#include "support/sandbox.h"
#include "support/user.h"
#include "tools/print/ui/print_dialog.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace qav::test {
namespace {

struct PrintTest : SandboxTest {
    PrintTest() { printer.setOutputFileName(path("out.pdf")); }

    // The old PDF goes first, so that no question about replacing it comes up and any file found
    // afterwards is from this run. The window must close even when the job failed, which the tests
    // of failing jobs rely on.
    void print_with(int cur_bank, const QString& option = {})
    {
        QFile::remove(path("out.pdf"));
        PrintDialog window({programming, "Untitled"}, cur_bank, printer, messages);
        show(window);
        EXPECT_EQ(control(window, "active_bank_option").isVisible(), cur_bank <= dummy_bank);
        EXPECT_FALSE(control(window, "bandplan_option").isVisible());
        if (!option.isEmpty())
            click(window, option);
        click(window, "print_button");
        EXPECT_FALSE(window.isVisible());
    }

    /// The lines of each page of the PDF, with single blanks between the words.
    QList<QStringList> printed() const
    {
        QProcess reader;
        // The layout option keeps the cells of a table row on one line, and the final dash sends
        // the text to standard output.
        reader.start("pdftotext", {"-layout", path("out.pdf"), "-"});
        EXPECT_TRUE(reader.waitForFinished()) << "pdftotext: " << reader.errorString();
        QList<QStringList> pages;
        // pdftotext ends each page with a form feed, so splitting leaves one piece too many at the
        // end.
        for (const QString& page : QString(reader.readAllStandardOutput()).split(u'\f')) {
            QStringList& lines = pages.emplace_back();
            for (const QString& line : page.split(u'\n', Qt::SkipEmptyParts))
                lines << line.simplified();
        }
        pages.removeLast(); // what follows the last page's end
        return pages;
    }

    QPrinter printer{QPrinter::HighResolution};
};

// Every channel of the ten banks and the dummy bank is filled with the widest tag, to show that 50
// rows plus frame fit on one page even on A5. A row or line that spilled over would change the
// page count or the lines compared.
TEST_F(PrintTest, AFullTableGivesOneWholePageForEachBankOnAnyPaper)
{
    const QString widest_tag(tag_length, u'W');
    for (int number = 1; number <= channel_number(dummy_bank, chans_per_bank); ++number) {
        // The "1" goes into the other fields as a code, which prints as On, 67.0, WFM or 7.5
        // depending on the column.
        programming.channel(number) = Channel::blank("0854.98750", "1");
        programming.channel(number)[Field::tag] = widest_tag;
    }
    for (const auto paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        printer.setPageSize(QPageSize(paper));
        print_with(0, "all_banks_option");
        const auto pages = printed();
        ASSERT_EQ(pages.size(), 11);
        for (int bank = 0; bank <= dummy_bank; ++bank) {
            QStringList expected = {"Frequency Tag Trunk Delay Record Beep PL/DPL L.out ATT Mode Step"};
            for (int channel = 1; channel <= chans_per_bank; ++channel)
                expected << QString("%1: 0854.98750 %2 On 2 On On 67.0 On On WFM 7.5")
                                .arg(channel_number(bank, channel))
                                .arg(widest_tag);
            expected << QString("Printed with Qavmatic --- Page %1 / 11").arg(bank + 1);
            // The four lines skipped are the title, bank, bank name and file name. The blank lines
            // of the head are already gone.
            ASSERT_EQ(pages[bank].mid(4), expected) << QPageSize::name(paper);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

// With no option clicked, the dialog prints what suits the current bank: its channels, the search
// ranges or the bandplan. Talkgroups of all banks make 10 pages, as the dummy bank is left out.
TEST_F(PrintTest, EachChoicePrintsItsPages)
{
    const struct {
        int cur_bank;
        QString option;
        int pages;
        QString on_last_page;
    } cases[] = {
        {3, "", 1, "200: Empty\nPrinted with Qavmatic --- Page 1 / 1"},
        {3, "bank_talkgroups_option", 1, "Bank 4 List 1"},
        {3, "all_talkgroups_option", 10, "Bank 10 List 10"},
        {edge_bank, "", 1, "Search / Edge data."},
        {bandplan_bank, "", 1, "Bandplan"},
    };
    for (const auto& [cur_bank, option, count, text] : cases) {
        print_with(cur_bank, option);
        const auto pages = printed();
        ASSERT_EQ(pages.size(), count) << text;
        EXPECT_THAT(pages.last().join(u'\n'), HasText(text));
    }
    // The edge bank has no talkgroups, so this prints nothing and gives no message.
    print_with(edge_bank, "bank_talkgroups_option");
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
    EXPECT_TRUE(messages.shown.empty());
}

// Eleven pages are asked for, yet the failure is reported once and not once per page. The second
// job uses the same printer object with a good file name, to show that the failure leaves nothing
// behind that blocks it.
TEST_F(PrintTest, AJobThatCannotStartGivesOneMessageAndTheNextOneWorks)
{
    const QString unwritable = path("missing/out.pdf");
    const std::pair<QString, QString> cases[] = {{unwritable, unwritable + ": No such file or directory"},
                                                 {"", "There is no printer."}};
    for (const auto& [file, reason] : cases) {
        messages.shown.clear();
        printer.setOutputFileName(file);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPrinterName({});
        print_with(0, "all_banks_option");
        printer.setOutputFileName(path("out.pdf"));
        print_with(0);
        EXPECT_THAT(
            messages.texts(),
            testing::ElementsAre(HasText("Problem in printerroutine bank: 0\n Err = 75\n Error: " + reason)));
        EXPECT_EQ(printed().size(), 1);
    }
}

TEST_F(PrintTest, AnEarlierPdfIsNotReplacedUnasked)
{
    write("out.pdf", "earlier");
    PrintDialog window({programming, "Untitled"}, 0, printer, messages);
    show(window);
    // After the no the window has to stay open, since the same button is pressed again.
    messages.answers = {Answer::no, Answer::yes};
    click(window, "print_button");
    EXPECT_EQ(contents("out.pdf"), "earlier");
    click(window, "print_button");
    EXPECT_EQ(printed().size(), 1);
    EXPECT_THAT(messages.texts(), testing::Each(HasText("out.pdf already exists.")));
}

TEST_F(PrintTest, AnEarlierPdfIsKeptUntilTheNewOneIsWhole)
{
    write("out.pdf", "earlier");
    PrintDialog window({programming, "Untitled"}, 0, printer, messages);
    show(window);
    messages.answers = {Answer::yes};
    {
        // The limit holds only within this block, so that it strikes the printing and not the
        // checks after it.
        const FileSizeLimit full(4000);
        click(window, "all_banks_option");
        click(window, "print_button");
    }
    EXPECT_EQ(contents("out.pdf"), "earlier");
    // Nothing but the earlier file may be left, so a half-written one has to be cleared away.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList("out.pdf"));
    // The first message is the question about the existing file.
    EXPECT_THAT(messages.texts().mid(1),
                testing::ElementsAre(HasText("Problem in printerroutine #1\n Err = 75\n")));
}

TEST_F(PrintTest, APdfThatCannotBeWrittenSaysWhy)
{
    // A directory of that name exists, so the question comes first, and only after the yes does
    // the writing fail.
    ASSERT_TRUE(QDir(directory.path()).mkdir("out.pdf"));
    PrintDialog window({programming, "Untitled"}, 0, printer, messages);
    show(window);
    messages.answers = {Answer::yes};
    click(window, "print_button");
    EXPECT_THAT(messages.texts().mid(1),
                testing::ElementsAre(HasText(path("out.pdf") + ": Filename refers to a directory")));
}

TEST_F(PrintTest, SetupAndCancelPrintNothing)
{
    PrintDialog window({programming, "Untitled"}, 0, printer, messages);
    show(window);
    // The handler must be in place before the click that opens the setup window.
    when_open("printer_setup", [](QWidget& setup) { static_cast<QDialog&>(setup).accept(); });
    click(window, "setup_button");
    EXPECT_TRUE(window.isVisible());
    control(window, "cancel_button").setFocus();
    // Return on the focused cancel button has to cancel and must not trigger printing.
    QTest::keyClick(&control(window, "cancel_button"), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

} // namespace
} // namespace qav::test
