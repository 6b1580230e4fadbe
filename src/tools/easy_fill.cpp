/*
 * Fills a range of channels with series of frequencies, tags and tones and with fixed codes. Range
 * and step are brought into bounds by separate helpers, which the fill itself does not call. The
 * value for a channel is worked out from its distance to the start of the range, not from the
 * channel before, so roundings do not add up.
 */
#include "tools/easy_fill.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"
#include "tables/frequency.h"

#include <algorithm>

namespace qav {
namespace {

constexpr int highest_number = 1100;
constexpr int smallest_step_khz = 5;
constexpr int largest_step_khz = 10'000;

Hertz distance(const QString& step_khz, int step_count)
{
    const qint64 millihertz = round_half_even(leading_number(step_khz) * 1e6);
    // Multiplying before dividing keeps the thirds from drifting: steps 1, 2 and 3 lie 8333, 16666
    // and 25000 Hz above the start.
    if (millihertz == 8'330'000) // the air band's "8.33" is a third of 25 kHz
        return 25 * kilohertz * step_count / 3;
    return step_count * millihertz / 1000;
}

/// With five decimals, which 6.25 kHz steps need.
QString nth_frequency(const EasyFill::Frequencies& series, int n)
{
    const Hertz frequency = std::max<Hertz>(0, to_hertz(series.start_mhz) + distance(series.step_khz, n));
    // The zeros matter: 6250 Hz must become "006250", or 25.00625 MHz would read as 25.6250.
    return format_fixed(QString::number(frequency / megahertz) + u'.' + zero_padded(frequency % megahertz, 6),
                        9, 5);
}

// With the series on, "CH 9" becomes "CH 12" at n = 3. A text that does not end in a digit is the
// same in every channel.
QString nth_tag(const EasyFill::Tags& tags, int n)
{
    const QString text = storable(tags.text);
    const QString trimmed = without_trailing_blanks(text);
    qsizetype digits = std::find_if_not(trimmed.rbegin(), trimmed.rend(), is_digit) - trimmed.rbegin();
    if (!tags.series || digits == 0)
        return text.left(tag_length);

    // In a tag of digits alone only the last six count up: "12345678" is taken as "12" and 345678.
    if (digits == trimmed.size())
        digits = std::min<qsizetype>(digits, 6);
    const qint64 number = trimmed.last(digits).toLongLong() + n;
    return (trimmed.chopped(digits) + QString::number(number)).left(tag_length);
}

QString nth_tone(const EasyFill::Tones& tones, int n)
{
    return QString::number(std::min(tones.first_code + (tones.increase ? n : 0), last_tone));
}

} // namespace

FillRange whole_bank(int bank)
{
    return {channel_number(bank, 1), channel_number(bank, chans_per_bank)};
}

FillRange selected_range(int bank, int row, int far_row)
{
    if (row == far_row)
        return whole_bank(bank);
    return {channel_number(bank, row), channel_number(bank, far_row)};
}

FillRange corrected(FillRange range)
{
    const auto [low, high] = std::minmax(range.from, range.to);
    return {std::max(low, 1), std::min(high, highest_number)};
}

QString corrected_step(const QString& khz)
{
    const double step = leading_number(khz);
    const double allowed = std::clamp<double>(step, smallest_step_khz, largest_step_khz);
    return allowed == step ? khz : number_text(allowed);
}

void easy_fill(Programming& programming, const EasyFill& fill)
{
    const int last = std::min(fill.range.to, whole_bank(dummy_bank).to);
    for (int number = fill.range.from; number <= last; ++number) {
        Channel& channel = programming.channel(number);
        const int n = number - fill.range.from;
        if (fill.frequencies)
            channel[Field::frequency] = nth_frequency(*fill.frequencies, n);
        if (fill.tags)
            channel[Field::tag] = nth_tag(*fill.tags, n);
        if (fill.tones)
            channel[Field::tone] = nth_tone(*fill.tones, n);
        // Written last, so a code given for the frequency, tag or tone field replaces the series
        // value.
        for (const auto& [field, code] : fill.codes)
            channel[field] = code;
    }
}

} // namespace qav
