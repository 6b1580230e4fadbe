/*
 * Checks the conversions between typed text, numbers and bytes. Numbers are taken from the start
 * of a text and whatever follows is ignored.
 */
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/printers.h"

namespace qav {

TEST(Numbers, AreReadFromTheStartOfAText)
{
    // A second point, a comma or an E ends the number, and a text without ASCII digits at its
    // start gives 0.
    const std::pair<QString, double> cases[] = {{"12abc", 12}, {"  0146.52 MHz", 146.52},
                                                {".5", 0.5},   {"7.", 7},
                                                {"-3", -3},    {"1.2.3", 1.2},
                                                {"1,5", 1},    {"1E3", 1},
                                                {"Empty", 0},  {"-", 0},
                                                {".", 0},      {"", 0},
                                                {"٣", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leading_number(text), value) << text;
}

TEST(Numbers, RoundHalvesToEvenAndNeverOverflow)
{
    EXPECT_EQ(leading_int(u"1.5"), 2);
    EXPECT_EQ(leading_int(u"2.5"), 2);
    EXPECT_EQ(leading_int(u"-2.5"), -2);
    // 400 nines exceed even a double, and the result stops at INT_MAX. The 16-bit reader gives
    // nothing instead of a limit.
    EXPECT_EQ(leading_int(QString(400, u'9')), INT_MAX);
    EXPECT_EQ(leading_int16(u"32767"), 32767);
    EXPECT_EQ(leading_int16(u"32768"), std::nullopt);
}

TEST(Numbers, TakeTheFixedAndTheShortFrequencyForm)
{
    // The fixed form always has nine characters here: it cuts without rounding, and 12345.6 keeps
    // only three decimals to make room. The padded form drops leading zeros and fills up to four
    // decimals, but shortens nothing.
    const struct {
        QString text, fixed, padded;
    } cases[] = {
        {"146.52", "0146.5200", "146.5200"},    {"0146", "0146.0000", "146.0000"},
        {" 7", "0007.0000", "7.0000"},          {"", "0000.0000", ".0000"},
        {".5", "0000.5000", ".5000"},           {"1234.56789", "1234.5678", "1234.56789"},
        {"12345.6", "12345.600", "12345.6000"},
    };
    for (const auto& [text, fixed, padded] : cases) {
        EXPECT_EQ(format_fixed(text, 8, 5), fixed);
        EXPECT_EQ(pad_decimals(text, 4), padded);
    }
}

TEST(Windows1252, CarriesEveryByteThereAndBack)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    // This includes the byte values that the code page leaves undefined.
    EXPECT_EQ(to_windows_1252(from_windows_1252(bytes)), bytes);
    EXPECT_EQ(from_windows_1252("\x80\x99\xE9"), "€™é");
    EXPECT_EQ(to_windows_1252(u"aЖ"), "a?");
}

} // namespace qav
