/*
 * Checks the filling of a range of channels with rising frequencies, tags and tones, first through
 * easy_fill alone and then through the dialog that drives it. The direct tests put an EasyFill on
 * the fixture's programming and read the fields back by channel number. The dialog tests click and
 * type in named controls, then compare both the corrected boxes and the channels written. Cases
 * within one test share the same programming, so each later case overwrites the channels of the
 * one before.
 */
#include "support/sandbox.h"
#include "support/user.h"
#include "tools/ui/easy_fill_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace qav::test {
namespace {

struct EasyFillTest : SandboxTest {
    // Numbers run on over bank ends, so a column starting at 49 takes two channels from the first
    // bank and the rest from the second.
    QStringList column(Field field, int from, qsizetype count)
    {
        QStringList texts;
        while (texts.size() < count)
            texts << programming.channel(from++)[field];
        return texts;
    }

    static QString text(const QWidget& window, const QString& name)
    {
        return control<QLineEdit>(window, name).text();
    }

    static QString range(const QWidget& window)
    {
        return text(window, "from_box") + ".." + text(window, "to_box");
    }
};

// Each value comes from the start plus a whole number of steps, with digits past the fifth decimal
// dropped. A spacing of 8.33 stands for 25/3 kHz: two steps from 118 give 118.016666, stored as
// 0118.01666, and three give exactly 0118.02500. An empty start counts as 0, and sums below zero
// are stored as zero, as with -5 + 0.005.
TEST_F(EasyFillTest, FrequenciesRiseAcrossBanksWithFiveDecimalsCutOff)
{
    const std::pair<EasyFill::Frequencies, QStringList> cases[] = {
        {{"88", "100"}, {"0088.00000", "0088.10000", "0088.20000", "0088.30000"}},
        {{"118", "8.33"}, {"0118.00000", "0118.00833", "0118.01666", "0118.02500", "0118.03333"}},
        {{"1299.99375", "6.25"}, {"1299.99375", "1300.00000", "1300.00625"}},
        {{"", "5.0"}, {"0000.00000", "0000.00500"}},
        {{"-5", "5.0"}, {"0000.00000", "0000.00000"}},
    };
    for (const auto& [series, expected] : cases) {
        EasyFill fill;
        fill.range = {49, 60};
        fill.frequencies = series;
        easy_fill(programming, fill);
        EXPECT_EQ(column(Field::frequency, 49, expected.size()), expected);
    }
}

// With the series on, the number at the end rises, and it loses leading zeros and trailing blanks:
// "CH09 " gives CH9, then CH10. A tag without a number repeats unchanged. Results are cut to 16
// characters, so the 10 after "ABCDEFGHIJKLMNO9" keeps only its 1. A quote or tab becomes a blank
// while a comma stays.
TEST_F(EasyFillTest, TagsCountUpAndStayStorable)
{
    const std::pair<EasyFill::Tags, QStringList> cases[] = {
        {{"CH09 ", true}, {"CH9", "CH10"}},
        {{"CH09 ", false}, {"CH09 ", "CH09 "}},
        {{"Fire ", true}, {"Fire ", "Fire "}},
        {{"  ", true}, {"  ", "  "}},
        {{"123999999", true}, {"123999999", "1231000000"}},
        {{"X99999999999", true}, {"X99999999999", "X100000000000"}},
        {{"ABCDEFGHIJKLMNO9", true}, {"ABCDEFGHIJKLMNO9", "ABCDEFGHIJKLMNO1"}},
        {{"ABCDEFGHIJKLMNOPQ", false}, {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}},
        {{"a\",\t1", true}, {"a , 1", "a , 2"}},
    };
    for (const auto& [tags, expected] : cases) {
        EasyFill fill;
        fill.range = {7, 8};
        fill.tags = tags;
        easy_fill(programming, fill);
        EXPECT_EQ(column(Field::tag, 7, 2), expected);
    }
}

TEST_F(EasyFillTest, TonesRunOnIntoTheDcsCodesAndStopAtTheLast)
{
    EasyFill fill;
    fill.range = {1, 200};
    fill.tones = {50, true};
    easy_fill(programming, fill);
    EXPECT_EQ(column(Field::tone, 1, 2), QStringList({"50", "51"}));
    // Channel 104 is 103 steps past the first, so it gets 50 + 103 = 153. Channel 105 reaches 154,
    // the last code, and 106 repeats it instead of running past the table.
    EXPECT_EQ(column(Field::tone, 104, 3), QStringList({"153", "154", "154"}));
}

TEST_F(EasyFillTest, TheRangeFollowsTheSelectionAndTheButtons)
{
    // A selection of a single row means the whole bank, here 2 * 50 + 1 to 150. A longer one is
    // taken as it was dragged, even upwards, and is only put in order on apply.
    EXPECT_EQ(selected_range(2, 7, 7), (FillRange{101, 150}));
    EasyFillDialog window(programming, 2, selected_range(2, 20, 10));
    show(window);
    EXPECT_EQ(range(window), "120..110");
    click(window, "apply_button");
    EXPECT_EQ(range(window), "110..120");
    click(window, "all_button");
    // All stops at 500, which leaves out the dummy bank at 501 to 550.
    EXPECT_EQ(range(window), "1..500");
    click(window, "default_button");
    EXPECT_EQ(range(window), "101..150");
    EXPECT_TRUE(programming == Programming()) << "no row is ticked";
}

// Out-of-range entries are corrected in the boxes when applied. The upper limit of 1100 lies
// beyond channel 550, so the fill itself has to keep out of the edge and bandplan banks.
TEST_F(EasyFillTest, ApplyCorrectsTheBoxesAndSparesTheHiddenBanks)
{
    EasyFillDialog window(programming, 0, whole_bank(0));
    show(window);
    type_into(window, "from_box", "0");
    type_into(window, "to_box", "5x000");
    type_into(window, "spacing_list", "3");
    click(window, "frequency_tick");
    click(window, "apply_button");
    EXPECT_EQ(range(window), "1..1100");
    EXPECT_EQ(control<QComboBox>(window, "spacing_list").currentText(), "5");
    EXPECT_FALSE(control(window, "apply_button").isEnabled());

    // Apply went grey after the first run, so these edits have to enable it again for the second.
    type_into(window, "spacing_list", "20000");
    choose(window, "mode_list", "AM");
    click(window, "apply_button");
    click(window, "cancel_button");
    // Cancel comes after an apply and does not take back what that apply wrote.
    EXPECT_EQ(programming.channel(550)[Field::frequency], "5890.00000");
    EXPECT_TRUE(programming.channels[edge_bank] == Bank());
    EXPECT_TRUE(programming.channels[bandplan_bank] == Bank());
}

TEST_F(EasyFillTest, OkWritesTheCodeOfEveryTickedRow)
{
    EasyFillDialog window(programming, 1, {52, 53});
    show(window);
    const std::pair<QString, QString> choices[] = {{"trunk", "ON"},    {"delay", "2"},       {"record", "ON"},
                                                   {"lockout", "OFF"}, {"attenuator", "ON"}, {"mode", "NFM"},
                                                   {"step", "6.25"},   {"tone", "023"}};
    for (const auto& [row, item] : choices) {
        click(window, row + "_tick");
        choose(window, row + "_list", item);
    }
    click(window, "increase_box");
    click(window, "frequency_tick");
    type_into(window, "start_box", "14/6.5");
    type_into(window, "spacing_list", "12");
    click(window, "ok_button");

    QStringList stored;
    for (const Field field : data_fields)
        stored << programming.channel(53)[field];
    // Channel 53 is the second of the range, so rising rows stand one step on: 146.5 + 0.012 =
    // 146.512, and the tone is one index past that of 023. Lists are stored as codes, such as 1
    // for a delay of 2, 3 for NFM and 8 for 6.25. Rows left unticked stay blank.
    EXPECT_EQ(stored, QStringList({"0146.51200", "", "1", "1", "1", "", "", "52", "0", "1", "3", "8"}));
    EXPECT_TRUE(programming.channel(51) == Channel() && programming.channel(54) == Channel());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EasyFillTest, TheTagBoxDropsTypedCharactersAndAPastedQuoteIsStoredAsABlank)
{
    EasyFillDialog window(programming, 0, {1, 2});
    show(window);
    type_into(window, "tag_box", "A\"&<>@[\\]^`{|}~_");
    EXPECT_EQ(text(window, "tag_box"), "A~_");
    // Pasting gets past the filter on typed keys, so the quote does reach the box and counts
    // towards its length of 5. It turns into a blank only when the tag is stored.
    QApplication::clipboard()->setText("\"1");
    QTest::keySequence(&control(window, "tag_box"), QKeySequence::Paste);
    EXPECT_EQ(control<QLabel>(window, "tag_length_label").text(), "5");
    click(window, "tag_tick");
    click(window, "series_box");
    click(window, "ok_button");
    EXPECT_EQ(column(Field::tag, 1, 2), QStringList({"A~_ 1", "A~_ 2"}));
}

} // namespace
} // namespace qav::test
