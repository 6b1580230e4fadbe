/*
 * Decodes single ICF records made by icf_line, then loads whole files made by icf_text. A record
 * yields frequency, mode, step and tag; a file yields eight banks of 50 records, a listing and the
 * text of the first problem. Records that cannot be read become empty fields, while a file of
 * another kind yields a message and no banks.
 */
#include "files/icf_file.h"

#include "files/icf_sample.h"
#include "support/sandbox.h"

namespace qav::test {
namespace {

TEST(IcfRecord, Frequency)
{
    // The first digit can add a thousand: 9 does, 0 and A do not, so 92965000 is 1296.5. Two more
    // decimals may follow the four given: 0062 gains 50, 0031 gains 25, 0015 gains none. In the 9
    // kHz form the first two hex digits count steps: 7B - 04 is 119 steps, and 119 * 9 kHz = 1071
    // kHz leads from 0.531 to 1.602.
    const struct {
        const char* digits;
        bool with_9khz;
        const char* frequency;
    } cases[] = {
        {"01455000", false, " 0145.500000"},
        {"01450062", false, " 0145.006250"},
        {"01450031", false, " 0145.003125"},
        {"01450188", false, " 0145.018875"},
        {"01450015", false, " 0145.0015"},
        {"92965000", false, " 1296.500000"},
        {"A1455000", false, " 0145.500000"},
        {"FFFFFFFF", true, ""},
        {"04F00000", true, "0.53100"},
        {"7BF00000", true, "1.60200"},
        {"04F00000", false, ""},
        {"x4F00000", true, ""},
        {"0145500x", false, ""},
    };
    for (const auto& [digits, with_9khz, frequency] : cases)
        EXPECT_EQ(decode_icf(icf_line(digits), with_9khz).frequency, frequency) << digits;
}

TEST(IcfRecord, ModeAndStep)
{
    QStringList modes;
    QStringList steps;
    // The same digit serves as mode and as step. Four digits in a row share a mode, so 6 gives 6 /
    // 4 = 1, and from C on there is none. A small a is not accepted as a hex digit.
    for (const QChar digit : QString("0123456789ABCFa")) {
        const IcfChannel channel = decode_icf(icf_line("01455000", digit, digit), false);
        modes << channel.mode;
        steps << channel.step;
    }
    EXPECT_EQ(modes.join(u','), "0,0,0,0,1,1,1,1,2,2,2,2,,,");
    EXPECT_EQ(steps.join(u','), "0,0,2,3,0,2,4,2,5,6,,,,,");
}

TEST(IcfRecord, TagHoldsOnlyWhatCanBeSavedAndSent)
{
    // Two hex digits make one Latin-1 character. Control characters, quotes, FF and pairs with
    // small letters become spaces, so the characters after them keep their places.
    const std::pair<QString, QString> cases[] = {
        {"46495245FFFF", "FIRE  "}, {"410D0A002242", "A    B"}, {"4a4AC9202020", " JÉ   "}};
    for (const auto& [bytes, tag] : cases)
        EXPECT_EQ(decode_icf(icf_line("01455000", u'0', u'0', bytes), false).tag, tag) << bytes;
}

struct IcfFile : SandboxTest {
    ImportedBanks load(const QString& text) const
    {
        return load_icf_file(write("radio.icf", text.toLatin1()), false);
    }
};

TEST_F(IcfFile, BankBringsFourFieldsAndLeavesTheRest)
{
    // Data lines count from 0, so 50 and 99 are the first and last channels of the second bank.
    QString text =
        icf_text({{50, icf_line("01455000", u'8', u'6', "546F776572FF")}, {99, icf_line("04460000")}});
    const ImportedBanks file = load(text.remove(u'\r'));
    ASSERT_EQ(file.banks.size(), 8);
    EXPECT_EQ(file.problem, "");

    programming.channels[3].fill(Channel::blank("0100.0000", "1"));
    file.banks[1].copy_to(programming, 3);

    Channel expected = Channel::blank(" 0145.500000", "1");
    expected[Field::tag] = "Tower ";
    expected[Field::mode] = "2";
    expected[Field::step] = "4";
    const Bank& bank = programming.channels[3];
    EXPECT_EQ(bank[1], expected);
    EXPECT_FALSE(bank[2].in_use());
    // An empty record clears the frequency but leaves the step that the channel had.
    EXPECT_EQ(bank[2][Field::step], "1");
    EXPECT_EQ(bank[50][Field::frequency], " 0446.000000");
    EXPECT_EQ(bank[51][Field::frequency], "0100.0000");
}

TEST_F(IcfFile, NamesTheFirstBadLineAndReadsOn)
{
    const QString good = icf_line("01455000");
    // A record one character short is bad and leaves its channel empty; surplus characters at the
    // end do no harm.
    const ImportedBanks file = load(icf_text({{1, good.chopped(1)}, {2, good + "000"}, {3, good}}));
    EXPECT_EQ(file.problem, "Problem in datafile line: 1");
    ASSERT_EQ(file.banks.size(), 8);
    EXPECT_EQ(file.banks[0].listing.first(4), QStringList({"", "", " 0145.500000", " 0145.500000"}));
}

TEST_F(IcfFile, OtherFilesGiveOneMessageAndNothingToImport)
{
    // 400 data lines would fill the eight banks, but the file is still refused: one more line has
    // to follow.
    const std::pair<QString, QString> cases[] = {
        {"", "Not a valid file!"},
        {icf_text({}, 400), "Not a valid file!"},
        {QString("short\n").repeated(500), "Problem in datafile line: 0"},
        {(QString(39, u'x') + u'\n').repeated(500), "Not a valid file!"},
    };
    for (const auto& [text, problem] : cases) {
        const ImportedBanks file = load(text);
        EXPECT_EQ(file.problem, problem);
        EXPECT_TRUE(file.banks.empty());
    }
    const QString huge = write("huge.icf", QByteArray((64 << 20) + 1, '0'));
    EXPECT_EQ(load_icf_file(huge, false).problem, huge + ": The file is too large");
}

} // namespace
} // namespace qav::test
