/*
 * Turns the fields of a table row into the command texts that set a channel, looking values up in
 * the code tables and giving nothing where a value has no code. The frequency comes out as bare
 * digits, which the sender puts into a program command or has typed as key presses. The trunk type
 * commands of a bank are built here too, the preset form on top of the plain one. Nothing here
 * talks to the scanner or keeps state.
 */
#include "link/channel_commands.h"

#include "link/protocol.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/bandplans.h"
#include "tables/codes.h"
#include "tables/frequency.h"

#include <span>

namespace qav {
namespace {

/// The scanner reports a tone that is locked out rather than listened for as "012L", which the table holds
/// as it was reported or as a code from 160 up.
constexpr int first_l_code = 160;

std::optional<QString> set_code(const QString& command, std::span<const Code> codes, const QString& field)
{
    const auto found = std::ranges::find_if(codes, [&](const Code& code) { return field == code.code; });
    if (found == codes.end())
        return std::nullopt;
    return command + found->wire;
}

} // namespace

std::optional<QString> frequency_digits(const Channel& channel)
{
    if (!channel.in_use())
        return no_frequency;
    return wire_frequency(to_hertz(channel[Field::frequency]));
}

bool means_no_frequency(const QString& text)
{
    const QString bare = text.trimmed();
    return bare.isEmpty() || bare == "Empty" || as_number(bare) == 0.0;
}

std::optional<QString> set_step(const Channel& channel)
{
    return set_code("ST ", steps, channel[Field::step]);
}

// The command only switches the delay on or off: a field for which delay_text gives a text goes
// out as on unless it is exactly "0".
std::optional<QString> set_delay(const Channel& channel)
{
    if (delay_text(channel[Field::delay]).isEmpty())
        return std::nullopt;
    return set_switch("DL", channel[Field::delay] != "0");
}

std::optional<QString> set_mode(const Channel& channel)
{
    return set_code("RM ", modes, channel[Field::mode]);
}

std::optional<int> tone_of(const Channel& channel)
{
    const QString& text = channel[Field::tone];
    const int code = leading_int(text);
    const bool as_reported = text.endsWith(u'L') && is_digits(text.chopped(1));
    // Both forms are checked by their plain number. "012L" and "172" each come to 12 here and give
    // 172, while "155" stays 155, lies above the last tone and gives nothing.
    const int listed = as_reported || code < first_l_code ? code : code - first_l_code;
    if (listed < 0 || listed > last_tone)
        return std::nullopt;
    return as_reported ? code + first_l_code : code;
}

QString set_tone(int code)
{
    const bool l_form = code >= first_l_code;
    return "CS" + zero_padded(l_form ? code - first_l_code : code, 3) + (l_form ? "L" : "");
}

bool step_suits_band(const Channel& channel)
{
    const auto row = bandplan_row(bandplan_a(), to_hertz(channel[Field::frequency]));
    return row && row->step == step_text(channel[Field::step]);
}

QStringList frequency_keys(const QString& digits)
{
    const auto zeros = [](const QString& text) { return text.count(u'0') == text.size(); };
    QStringList keys;
    for (int place = 0; place < digits.size(); ++place) {
        if (place == 4)
            keys << press_key(Key::point);
        // Before the point only the first two places can be skipped, after it a run of zeros that
        // reaches the end. "01360000" gives an empty entry, 1, 3, 6, the point, four empty entries
        // and two enters.
        const bool skipped =
            place < 4 ? place < 2 && zeros(digits.first(place + 1)) : zeros(digits.sliced(place));
        keys << (skipped ? QString() : press_key(Key::digit) + ' ' + digits[place]);
    }
    return keys << press_key(Key::enter) << press_key(Key::enter);
}

std::optional<QString> set_trunk_type(int bank, TrunkType type)
{
    // The scanner counts the first two types, and LTR and SCT, the other way round.
    constexpr std::array numbers = {0, 2, 1, 3, 4, 5, 6, 7, 9, 8, 2, 1};
    if (type == TrunkType::unknown)
        return std::nullopt;
    // The type's own value is the index into the numbers, so their order has to follow TrunkType.
    return QString("TR %1 %2").arg(bank_letter(bank)).arg(numbers.at(std::size_t(type)));
}

std::optional<QString> preset_trunk_type(int bank, TrunkType type)
{
    // Holds nothing only for the unknown type, which ends in the default case, so the cases that
    // dereference it can do so.
    const auto command = set_trunk_type(bank, type);
    switch (type) {
    case TrunkType::motorola_uhf: return *command + " 04160000 0125 381";
    case TrunkType::motorola_vhf: return *command + " 01360000 0125 381";
    case TrunkType::motorola_rebanded:
    case TrunkType::motorola_type1_rebanded: return std::nullopt;
    default: return command;
    }
}

} // namespace qav
