/*
 * Checks how files, settings and stored secrets are read and written, inside a sandbox folder that
 * stands for the program's. Failures come back as a Status or an error with text and number, and a
 * failed write must leave the folder as it was. Dialogs and questions are answered from lists
 * filled in beforehand, which are used up in order.
 */
#include "platform/registry.h"
#include "platform/text_file.h"
#include "support/file_size_limit.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

#include <QStandardPaths>

namespace qav {

using Files = test::SandboxTest;

TEST(TextReader, SplitsFieldsAtCommasAndAnyLineEnd)
{
    // A quoted field keeps its spaces and commas, and what follows its closing quote is dropped.
    // The comma before \r\n opens one more, empty field, and the blank line gives another. A quote
    // inside a field is plain text, and an unclosed one ends with its line.
    TextReader reader(" a ,\" b, c \"junk,\r\n \nopen \"quote\r\"unclosed\nlast");
    QStringList fields;
    while (const auto field = reader.field())
        fields << *field;
    EXPECT_EQ(fields, QStringList({"a", " b, c ", "", "", "open \"quote", "unclosed", "last"}));
    EXPECT_FALSE(reader.line());
}

TEST_F(Files, KeepTheirOldContentsWhenTheDiskFillsUp)
{
    write("table.mem", "years of typing");
    Status small, large;
    {
        // Both writes exceed the 100 bytes. The small one may fit a buffer and fail only when that
        // is flushed, so it is tried as well. The block ends the limit before the results are
        // checked.
        const test::FileSizeLimit full(100);
        small = write_file(path("table.mem"), QByteArray(200, 'x'));
        large = write_file(path("table.mem"), QByteArray(200'000, 'x'));
    }

    ASSERT_FALSE(small);
    ASSERT_FALSE(large);
    // The system's reason, here the size limit's; a full disk gives "No space left on device" the same way.
    for (const Status& written : {small, large})
        EXPECT_THAT(written.error().text, HasText(path("table.mem") + ": File too large"));
    EXPECT_EQ(contents("table.mem"), "years of typing");
    // No half-written temporary file may stay beside the old one.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList("table.mem"));
}

TEST_F(Files, ThatCannotBeReadSayWhy)
{
    EXPECT_EQ(read_file(path("gone")).error().number, ErrorNumber::not_found);
    EXPECT_EQ(read_file(directory.path()).error().number, ErrorNumber::other);
    QFile film(path("film.mem"));
    // Setting the size to 65 MiB writes no data, so the test stays quick.
    ASSERT_TRUE(film.open(QIODevice::WriteOnly) && film.resize(65 << 20));
    EXPECT_THAT(read_file(film.fileName()).error().text, HasText("too large"));
    EXPECT_THAT(read_file("/dev/zero").error().text, HasText("Not a regular file"));
}

TEST_F(Files, AreWrittenOnlyIfPlainFilesWhereverALinkLeads)
{
    const test::PseudoTerminal serial_device;
    ASSERT_TRUE(QFile::link(make_pipe("pipe"), path("t.mem")));
    ASSERT_TRUE(QFile::link(serial_device.device(), path("full.mem")));
    // Opening a pipe for writing can block until somebody reads it, so the refusal has to come
    // before that. The error names the path that was asked for, not the target of the link.
    for (const QString name : {"pipe", "t.mem", "full.mem"}) {
        for (const Status& written :
             {write_file(path(name), "years of typing"), append_lines(path(name), {"x"})})
            EXPECT_EQ(written.error().text, path(name) + ": Not a regular file");
    }
    EXPECT_TRUE(is_pipe("t.mem"));
    EXPECT_TRUE(QFileInfo(path("t.mem")).isSymLink());

    write("plain.mem", "old");
    ASSERT_TRUE(QFile::link(path("plain.mem"), path("link.mem")));
    EXPECT_TRUE(write_file(path("link.mem"), "new"));
    EXPECT_TRUE(append_lines(path("link.mem"), {"more"}));
    EXPECT_EQ(contents("plain.mem"), "newmore\r\n");
    EXPECT_TRUE(QFileInfo(path("link.mem")).isSymLink());
}

TEST_F(Files, InTheProgramFolderMatchWhateverTheirCase)
{
    write("Ports/com3", "");
    // Folder and file name are both matched to what exists; a name without a match comes back as
    // it was given.
    EXPECT_EQ(platform.folder.file("ports/COM3"), path("Ports/com3"));
    EXPECT_EQ(platform.folder.file("TTYPE.dat"), path("TTYPE.dat"));
}

TEST_F(Files, OfAnInstalledCopyGoToTheUsersFolder)
{
    write("usr/bin/qavmatic", "");
    EXPECT_EQ(ProgramFolder::for_executable_in(path("usr/bin")).path(), path("usr/bin"));
    // The manual under share is what marks an installed copy: the same call gave the executable's
    // own folder before it existed.
    write("usr/share/qavmatic/Manual/qav898t.pdf", "");
    EXPECT_EQ(ProgramFolder::for_executable_in(path("usr/bin")).path(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qavmatic");
}

TEST_F(Files, GetTheirEndingBeforeTheQuestionAboutReplacingThem)
{
    write("report.mem", "old");
    // The first choice becomes report.mem, which exists, and the no leads to the second choice.
    // The dot in a.mem/new belongs to the folder, so the ending is still added. The third has its
    // ending already, in another case.
    file_dialogs.choices = {path("report"), path("a.mem/new"), path("x.Mem")};
    messages.answers = {Answer::no};
    EXPECT_EQ(choose_save_path(file_dialogs, messages, {}, ".mem"), path("a.mem/new.mem"));
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("report.mem")));
    EXPECT_EQ(choose_save_path(file_dialogs, messages, {}, ".mem"), path("x.Mem"));
}

using Registry = test::SandboxTest;

TEST_F(Registry, TellsAnEmptyTextFromAMissingOneByATrailingX)
{
    WriteSetting("opendir", "/home/a, b");
    WriteSetting("savedir", "");
    // The raw read carries an added x that ReadSetting takes off again, so a stored empty text
    // does not fall back to the default.
    EXPECT_EQ(RegReadValue(R"(Software\Vorel\QAV898TB\settings)", "opendir"), "/home/a, bx");
    EXPECT_EQ(ReadSetting("opendir", "none"), "/home/a, b");
    EXPECT_EQ(ReadSetting("savedir", "none"), "");
    EXPECT_EQ(ReadSetting("backdir", "none"), "none");
}

TEST(Keyring, ThatCannotBeReachedHasNothingStored)
{
    Keyring keyring;
    keyring.write("pass", "secret");
    EXPECT_EQ(keyring.read("pass"), std::nullopt);
}

} // namespace qav
