/*
 * Checks how a typed talkgroup id is turned into its stored form, type by type. The cases are
 * pairs of typed and stored text, and they sit on both sides of each limit, where padding,
 * clipping and rejection take over from one another.
 */
#include "trunk/talkgroup_ids.h"

#include "support/printers.h"

namespace qav {
namespace {

using enum TrunkType;

void expect_stored(TrunkType type, std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(normalize_tg_id(type, typed), stored) << typed;
}

TEST(TalkgroupIds, MotorolaType2IsSixDigitsAndCallsBeginWithSeven)
{
    // Plain numbers reach 65535 and anything above becomes 0. Six digits beginning with 7 are a
    // call, 7 plus five digits, so 712345 stays while 71234 is just a number that is too large. A
    // call out of range keeps its prefix: i65536 gives 700000.
    expect_stored(motorola_800, {{"1", "000001"},
                                 {"65535", "065535"},
                                 {"65536", "0"},
                                 {"7", "000007"},
                                 {"7123", "007123"},
                                 {"71234", "0"},
                                 {"712345", "712345"},
                                 {"765536", "0"},
                                 {"i5", "700005"},
                                 {"I12345", "712345"},
                                 {"i65536", "700000"},
                                 {" 123 ", "000123"},
                                 {"0012345", "012345"},
                                 {"i0012345", "712345"},
                                 {"70 000", "0"},
                                 {"1E+06", "0"}});
}

TEST(TalkgroupIds, MotorolaType1StaysAsTyped)
{
    // The limit for plain numbers is 65536 here, one more than for Type 2. Short calls are padded
    // to five digits after the i.
    expect_stored(motorola_type1, {{"100-12", "100-12"},
                                   {"65536", "65536"},
                                   {"65537", "0"},
                                   {"i5", "i00005"},
                                   {"I12345", "I12345"},
                                   {"i99999", "i00000"}});
}

TEST(TalkgroupIds, EdacsIsAgencyFleetSubfleetOrDecimal)
{
    // Each part is clipped on its own: agency and fleet to 15, subfleet to 7. So 16-161 is agency
    // 16, fleet 16, subfleet 1 and becomes 15-151. Two digits after the hyphen are a fleet alone,
    // which turns 1-23 into 01-15.
    expect_stored(edacs_wide, {{"1-23", "01-15"},
                               {"12-151", "12-151"},
                               {"16-161", "15-151"},
                               {"01-158", "01-157"},
                               {"1-1", "01-01"},
                               {"115-023", "15-023"},
                               {"0112-3", ""},
                               {"------", ""},
                               {"-", "00-"},
                               {"2047", "2047"},
                               {"2048", "0"},
                               {"abc", "0"},
                               {"i16383", "i16383"},
                               {"i16384", "i00000"},
                               {"I5", "i00005"},
                               {"5i", "5i"}});
}

TEST(TalkgroupIds, LtrIsAreaRepeaterUser)
{
    // The last three digits are the user, at most 254, the two before them the repeater, 1 to 20,
    // and the first the area, at most 1. So 300999 becomes 1, 01, 254.
    expect_stored(ltr, {{"5", "001005"},
                        {"123", "001123"},
                        {"5123", "005123"},
                        {"035123", "020123"},
                        {"300999", "101254"},
                        {"1234567", "120254"},
                        {"000000", "0"}});
}

TEST(TalkgroupIds, NothingBecomesAnIdAndNothingBreaksTheFile)
{
    for (const TrunkType type : {edacs_narrow, ltr, motorola_vhf}) {
        EXPECT_EQ(format_tg_id(type, ""), "");
        EXPECT_EQ(normalize_tg_id(type, "  "), "");
    }
    expect_stored(motorola_uhf, {{"é12é", "000012"}});
    expect_stored(edacs_sct, {{" 1-2é ", "1-2é"}});
    // With no known type the text is kept, but the quotes become spaces and the ends are trimmed;
    // the comma stays.
    expect_stored(unknown, {{"1234,\"FIRE\"\n", "1234, FIRE"}});
}

} // namespace
} // namespace qav
