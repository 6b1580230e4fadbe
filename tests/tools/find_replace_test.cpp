/*
 * Checks searching channels by frequency or tag, and replacing text in tags, mostly through the
 * two dialogs. The find tests lay out a few matching channels in the fixture, press the button or
 * Return, and read the hit from two labels that hold number and bank letter. The replace tests
 * call replace_in_tags directly for the text rules, and use the dialog for the choice between one
 * bank and all banks.
 */
#include "support/sandbox.h"
#include "support/user.h"
#include "tools/find_replace.h"
#include "tools/ui/find_dialog.h"
#include "tools/ui/replace_dialog.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace qav::test {
namespace {

struct FindTest : SandboxTest {
    FindTest()
    {
        for (const int number : {50, 51, 160, 501})
            programming.channel(number)[Field::frequency] = "0146.5200";
        programming.channel(52)[Field::tag] = "CITY FIRE";
        // Slot 0 has no channel number. Its frequency matches the searches for 146, so a walk that
        // failed to skip it would show up as an extra hit before 51B.
        programming.channels[1][0][Field::frequency] = "0146";
    }

    static QString result(const QWidget& window)
    {
        return control<QLabel>(window, "number_label").text() +
               control<QLabel>(window, "letter_label").text();
    }

    static QString next(const QWidget& window)
    {
        click(window, "find_button");
        return result(window);
    }

    // Return starts the search afresh, whereas the button goes on from the last hit.
    static QString enter(const QWidget& window)
    {
        QTest::keyClick(&control(window, "text_box"), Qt::Key_Return);
        return result(window);
    }
};

TEST_F(FindTest, WalksAllBanksThenPausesBeforeStartingAgain)
{
    settings.cfg_findoptie1 = 1;
    FindDialog window(programming, 5, settings);
    show(window);
    EXPECT_TRUE(control<QRadioButton>(window, "scope_option_1").isChecked());
    type_into(window, "text_box", "146");
    // The empty result marks the end of the walk, and only the press after it begins again at 50A.
    // Channel 501 matches too but lies in the dummy bank, which a walk over all banks leaves out.
    for (const char* expected : {"50A", "51B", "160D", "", "50A", "51B"})
        EXPECT_EQ(next(window), expected);
    // Going on from 51B would have given 160D.
    EXPECT_EQ(enter(window), "50A");

    type_into(window, "text_box", "");
    EXPECT_EQ(next(window), "50A") << "an empty text changes nothing";
    type_into(window, "text_box", "6.52");
    // A changed text also restarts the walk. The match may lie anywhere in the stored "0146.5200".
    EXPECT_EQ(next(window), "50A");
}

TEST_F(FindTest, StartsAtTheBanksFirstChannelAndRemembersTheOptions)
{
    FindDialog window(programming, 1, settings);
    show(window);
    type_into(window, "text_box", "146");
    EXPECT_EQ(enter(window), "51B");
    click(window, "scope_option_1");
    // Widening the scope restarts at the first bank instead of going on after 51.
    EXPECT_EQ(next(window), "50A");

    click(window, "field_option_1");
    type_into(window, "text_box", "fire");
    // Tags are matched without regard to case, unlike in the replacing below.
    EXPECT_EQ(next(window), "52B");
    EXPECT_EQ(settings.cfg_findoptie0, 1);
    EXPECT_EQ(settings.cfg_findoptie1, 1);
}

TEST_F(FindTest, TheDummyBankHasNoLetter)
{
    FindDialog window(programming, dummy_bank, settings);
    show(window);
    type_into(window, "text_box", "146");
    EXPECT_EQ(next(window), "501");
}

using ReplaceTest = SandboxTest;

// Matching respects case, and an empty search text changes nothing. Quotes and tabs in the result
// become blanks, and the tag is cut to 16 characters: "xyz" plus the 15 characters left of
// "0123456789ABCDEF" makes 18, so the final EF is lost.
TEST_F(ReplaceTest, ChangesTheFirstOccurrence)
{
    const struct {
        QString tag, find, replacement, expected;
    } cases[] = {
        {"abcab", "ab", "xyz", "xyzcab"},
        {"FIRE", "fire", "x", "FIRE"},
        {"", "", "x", ""},
        {"Fire", "", "A ", "Fire"},
        {"  ", " ", "x", "x "},
        {"a-b", "-", "\",\t", "a , b"},
        {"a\"b", "\"", "", "ab"},
        {"0123456789ABCDEF", "0", "xyz", "xyz123456789ABCD"},
    };
    for (const auto& [tag, find, replacement, expected] : cases) {
        programming.channel(1)[Field::tag] = tag;
        replace_in_tags(programming, {find, replacement, 0}, messages);
        EXPECT_EQ(programming.channel(1)[Field::tag], expected) << tag;
    }
}

TEST_F(ReplaceTest, WorksQuietlyInTheBankShownAndShowsEachNewTagOfAllBanks)
{
    programming.channel(1)[Field::tag] = "ab 0123456789ABC";
    programming.channel(201)[Field::tag] = "abcab";
    programming.channel(501)[Field::tag] = "ab";
    // Slot 100 lies past the 50 channels of a bank, so neither run may report it.
    programming.channels[4][100][Field::tag] = "ab";
    ReplaceDialog window(programming, 4, messages);
    show(window);
    type_into(window, "find_box", "ab");
    type_into(window, "replacement_box", "xyz");
    click(window, "apply_button");
    EXPECT_EQ(programming.channel(201)[Field::tag], "xyzcab");
    EXPECT_TRUE(messages.shown.empty());

    click(window, "all_banks_option");
    click(window, "apply_button");
    // The message shows the new tag before it is cut: 17 characters here, of which 16 are stored.
    // Channel 201 was already changed by the first run, so its second "ab" is now the first one
    // found.
    EXPECT_EQ(messages.texts(), QStringList({"xyz 0123456789ABC", "xyzcxyz"}));
    EXPECT_EQ(programming.channel(1)[Field::tag], "xyz 0123456789AB");
    click(window, "close_button");
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace qav::test
