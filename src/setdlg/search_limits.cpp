/*
 * Turns search ranges and presets into the scanner's commands and reads the limits back. Both
 * sending functions build and check their whole command list before any of it goes out, so a bad
 * range leaves the scanner's banks as they were. Reading works bank by bank and returns at the
 * first failure. The link passed in must already be connected.
 */
#include "setdlg/search_limits.h"

#include "link/protocol.h"
#include "platform/text.h"
#include "setdlg/bank_settings.h"
#include "tables/codes.h"
#include "tools/frequency_rules.h"

#include <span>

namespace qav {
namespace {

// Counted from 0 like the other bank numbers here, so 9 is the tenth bank, J.
constexpr int extender_bank = 9;

// Reading and sending both walk this table, so they agree on which command belongs to which end of
// a range.
constexpr std::pair<const char*, QString SearchRange::*> limits[] = {
    {"LL", &SearchRange::start},
    {"LU", &SearchRange::end},
};

// Positions count from 0 and are kept as text, so the third entry gives "2". A text that the list
// lacks gives the list's length, one past the last position.
QString position_of(const QString& text, std::span<const char* const> list)
{
    return QString::number(std::ranges::find(list, text) - list.begin());
}

Result<QStringList> limit_commands(const SearchRange& range, int bank)
{
    const QString owner = QString("Range %1: ").arg(bank_letter(bank));
    QStringList commands;
    for (const auto& [command, limit] : limits) {
        const Hertz frequency = to_hertz(range.*limit);
        // Clamping leaves a covered frequency unchanged, so any difference means that it lies
        // outside. A range with just one limit fails here too, because the missing one counts as
        // 0.
        if (clamp_to_coverage(frequency) != frequency)
            return Error{owner + "start and end must lie within 25 - 512, 806 - 956 or 1240 - 1300 MHz."};
        commands << command + *wire_frequency(frequency) + ' ' + bank_letter(bank);
    }
    // Equal limits pass.
    if (to_hertz(range.start) > to_hertz(range.end))
        return Error{owner + "the start lies above the end."};
    return commands;
}

} // namespace

SearchRange range_of(const SearchPreset& preset)
{
    return {preset.start, preset.end, position_of(preset.mode, search_modes),
            position_of(preset.step, search_steps), storable(preset.tag).left(tag_length)};
}

QString describe(const SearchPreset& preset)
{
    return QString("%1 - %2  %3").arg(preset.start, preset.end, range_of(preset).tag);
}

Status read_search_limits(SettingsLink& link, SearchRanges& ranges)
{
    if (Status found = link.identify(); !found)
        return found;
    for (int bank = 0; bank < ranges.size(); ++bank) {
        // Works on a copy so that a bank never ends up with a new start and an old end. Mode, step
        // and tag come through unchanged.
        SearchRange range = ranges[bank];
        for (const auto& [name, limit] : limits) {
            const QString command = QString("%1 %2").arg(name).arg(bank_letter(bank));
            const auto digits = link.ask(command, name);
            if (!digits)
                return digits.error();
            const auto frequency = frequency_from_wire(*digits);
            if (!frequency)
                return strange_reply(command);
            // A limit of zero is kept as empty text; a range with both limits like that is passed
            // over by send_search_limits.
            range.*limit = to_hertz(*frequency) > 0 ? *frequency : QString();
        }
        ranges[bank] = range;
    }
    return {};
}

Status send_search_limits(SettingsLink& link, const SearchRanges& ranges)
{
    QStringList commands;
    for (int bank = 0; bank < ranges.size(); ++bank) {
        if (to_hertz(ranges[bank].start) == 0 && to_hertz(ranges[bank].end) == 0)
            continue;
        const auto pair = limit_commands(ranges[bank], bank);
        if (!pair)
            return pair.error();
        commands << *pair;
    }
    if (commands.isEmpty())
        return Error{"There is no range to send."};
    const Status found = link.identify();
    return found ? link.set(commands) : found;
}

Status search_preset(SettingsLink& link, const SearchPreset& preset)
{
    const SearchRange range = range_of(preset);
    if (Status fits = check_tag("Preset", range.tag); !fits)
        return fits;
    // The preset's limits replace those that bank J has in the scanner.
    auto commands = limit_commands(range, extender_bank);
    if (!commands)
        return commands.error();

    // The search is started before mode and step are set, or they would go into a memory channel.
    const QChar bank = bank_letter(extender_bank);
    *commands << QString("TA S %1 ").arg(bank) + range.tag << QString("CB %1").arg(bank)
              << press_key(Key::search) << "RM " + preset.mode << "ST " + preset.step + 'K';
    return link.set(*commands);
}

} // namespace qav
