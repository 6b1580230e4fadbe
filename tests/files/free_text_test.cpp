/*
 * Checks how frequencies are picked out of free text and how the import window carries them on.
 * Text from the clipboard or a file fills the found list, buttons and double clicks move entries
 * to the chosen list and back, and the chosen list goes to the table or the clipboard. The window
 * tests work through real mouse and key events and read the result from the list models, the table
 * and the scripted messages.
 */
#include "files/free_text.h"

#include "files/ui/text_import_window.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>

namespace qav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList numbered_frequencies(int count)
{
    QStringList frequencies;
    for (int i = 1; i <= count; ++i)
        frequencies << QString("%1.5").arg(i);
    return frequencies;
}

TEST(FreeText, FindsFrequencies)
{
    // A frequency needs digits on both sides of its point and a value above zero, so .5, 5., 154
    // and 0.000 are passed over. At most four decimals are kept. Repeats are dropped by their text
    // and not by their value: 154.43 and 154.430 both stay.
    const std::pair<QString, QStringList> cases[] = {
        {"f=154.4300 154.1900MHz", {"154.4300", "154.1900"}},
        {"Ch12/154.430\tCH1:155.1(PL100)", {"154.430", "155.1"}},
        {"<td>460.1</td>;144.0-148.0,1.2\r\n", {"460.1", "144.0", "148.0", "1.2"}},
        {"154.43 154.430 154.43", {"154.43", "154.430"}},
        {"154.43.12", {"154.43"}},
        {"1234567890.1234567890", {"1234567890.1234"}},
        {".5 5. 3.x 0.000 154 . ", {}},
        {"", {}},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(scan_text(text), found) << text;
}

TEST(FreeText, FileIsReadToTheEndOfTheLineThatPassesTheLimit)
{
    const QStringList frequencies = numbered_frequencies(600);
    // With one frequency on a line, reading stops after the line that brings the count past 500,
    // hence 501. With all 600 on one line that line is still taken whole, and 999.9 on the next is
    // not read. Text passed to scan_text has no such limit.
    EXPECT_EQ(scan_text_file(frequencies.join(u'\n')), frequencies.first(501));
    EXPECT_EQ(scan_text_file(frequencies.join(u' ') + "\r\n999.9"), frequencies);
    EXPECT_EQ(scan_text(frequencies.join(u'\n')), frequencies);
}

QStringList entries(const QWidget& window, const QString& list)
{
    const QStringList all =
        control<QStringListModel>(*control(window, list + "_list").parent(), {}).stringList();
    // Checked on each call, so a count label that lags behind its list fails whichever test reads
    // the list.
    EXPECT_EQ(control<QLabel>(window, list + "_count").text(), QString::number(all.size()));
    return all;
}

struct TextImport : SandboxTest {
    TextImport() { show(window); }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        click(window, "from_clipboard_button");
    }

    void click_entry(const QString& list, int row, bool twice = false)
    {
        const auto& view = control<QListView>(window, list + "_list");
        const QPoint place = view.visualRect(view.model()->index(row, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place);
        if (twice)
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, place);
    }

    Document document{programming};
    TextImportWindow window{document, 2, platform};
};

TEST_F(TextImport, MovesEntriesBetweenTheLists)
{
    paste("1.1 2.2 3.3 4.4");
    click(window, "add_button");
    click(window, "remove_button");
    EXPECT_THAT(messages.texts(),
                ElementsAre("Select an item from the left list.", "Select an item from the right list."));

    // Moved entries go to the end of the other list. Row 2 is 3.3, and row 0 is then 1.1, so the
    // chosen list keeps the order of the clicks and not that of the text.
    click_entry("found", 2);
    click(window, "add_button");
    click_entry("found", 0, true);
    EXPECT_THAT(entries(window, "chosen"), ElementsAre("3.3", "1.1"));

    click_entry("chosen", 0);
    click(window, "remove_button");
    click(window, "remove_all_button");
    EXPECT_THAT(entries(window, "found"), ElementsAre("2.2", "4.4", "3.3", "1.1"));

    paste(numbered_frequencies(60).join(u' '));
    click(window, "add_bankful_button");
    EXPECT_EQ(entries(window, "chosen"), numbered_frequencies(50));
    click(window, "found_clear_button");
    EXPECT_THAT(entries(window, "found"), IsEmpty());
}

TEST_F(TextImport, WritesOnlyFrequenciesAsFarAsTheyFit)
{
    programming.channels[2][45][Field::tag] = "Kept";
    Programming expected = programming;
    for (int i = 0; i < 6; ++i)
        expected.channels[2][45 + i][Field::frequency] = numbered_frequencies(6)[i];

    paste(numbered_frequencies(10).join(u' '));
    click(window, "add_all_button");
    // The letter is ignored, which gives channel 45. Channels 45 to 50 take the first six of the
    // ten frequencies, and the other four are not carried into the next bank. The tag in channel
    // 45 has to survive.
    type_into(window, "start_box", "4x5");
    click(window, "to_table_button");
    EXPECT_TRUE(programming == expected);
    EXPECT_TRUE(document.data_changed());
    EXPECT_TRUE(window.isVisible());

    choose(window, "bank_list", "D");
    click(window, "to_table_button");
    // The start channel is still 45, so the sixth frequency lands in channel 50 of this bank too.
    EXPECT_EQ(programming.channels[dummy_bank][50][Field::frequency], "6.5");
}

TEST_F(TextImport, StartChannelStaysInTheBank)
{
    for (const auto& [typed, shown] : {std::pair{"75", "50"}, {"-3", "1"}, {"", "1"}}) {
        type_into(window, "start_box", typed);
        // The number is corrected when the box loses the focus, so the key press is needed before
        // the text is compared.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(control<QLineEdit>(window, "start_box").text(), shown);
    }
}

TEST_F(TextImport, AsksBeforeExportingNothing)
{
    paste("1.1 2.2");
    // The answers are for three exports of an empty list: No to the clipboard, No to the table,
    // Yes to the table. The clipboard export in between has entries and must not ask, or it would
    // use up the last answer.
    messages.answers = {Answer::no, Answer::no, Answer::yes};
    click(window, "to_clipboard_button");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.1 2.2");
    click(window, "to_table_button");

    click(window, "add_all_button");
    click(window, "to_clipboard_button");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.1\r\n2.2");

    click(window, "remove_all_button");
    click(window, "to_table_button");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(document.data_changed());
}

TEST_F(TextImport, OnlyAFileThatOpensReplacesTheLists)
{
    paste("1.1 2.2");
    click_entry("found", 0, true);
    const QString huge = write("huge.txt", QByteArray((64 << 20) + 1, ' '));
    file_dialogs.choices = {path("missing.txt"), huge};
    click(window, "from_file_button");
    click(window, "from_file_button");
    // The third click finds no choice left and counts as cancelled, so it adds no message and
    // keeps the lists.
    click(window, "from_file_button");
    EXPECT_THAT(messages.texts(), ElementsAre("Not a valid file!", huge + ": The file is too large"));
    EXPECT_THAT(entries(window, "chosen"), ElementsAre("1.1"));

    // The length is passed because the text starts with a zero byte, which would otherwise end it.
    // Such bytes must not hide the frequency after them.
    file_dialogs.choices = {write("list.txt", QByteArray("\0\xff Fire 154.43\n", 15))};
    click(window, "from_file_button");
    EXPECT_THAT(entries(window, "found"), ElementsAre("154.43"));
    EXPECT_THAT(entries(window, "chosen"), IsEmpty());
}

} // namespace
} // namespace qav::test
