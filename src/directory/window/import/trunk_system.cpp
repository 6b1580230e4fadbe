/*
 * Writes a trunked system into the bank that the options name: create_data250 handles everything
 * about the system as a whole, create_site250 its channels. Neither reads what the other writes,
 * so their order is free. The band that follows from the band plan steers both: it decides whether
 * base configurations are written and whether control channels alone can be enough.
 */
#include "directory/window/import/trunk_system.h"

#include "directory/window/import/conventional.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"

#include <QRegularExpression>

namespace qav {
namespace {

TrunkType type_of(const ImportSelection& selection)
{
    const TrunkInfo& system = selection.system;
    if (system.is_type(u"PROJECT 25"))
        return TrunkType::motorola_800;
    if (system.is_type(u"EDACS"))
        return system.is_flavor(u"NARROWBAND") ? TrunkType::edacs_narrow : TrunkType::edacs_wide;
    if (system.is_type(u"LTR"))
        return TrunkType::ltr;
    if (system.band() != Band::none)
        return system.band() == Band::uhf ? TrunkType::motorola_uhf : TrunkType::motorola_vhf;
    if (system.is_flavor(u"TYPE I") || system.is_flavor(u"TYPE III HYBRID"))
        return TrunkType::motorola_type1;
    return selection.site_rebanded() ? TrunkType::motorola_rebanded : TrunkType::motorola_800;
}

// These texts end up inside scanner commands, so only what the scanner expects there gets through.

/// The number with so many digits before and after the point; empty if it is none, or too large.
QString fixed_number(const QString& text, int whole_digits, int decimals)
{
    // Leading zeros stay outside the first group, so "0851.5" counts as three whole digits and
    // fits into four. Unlike $, \z also refuses a line break at the end.
    static const QRegularExpression number(R"(\A *0*([0-9]+)(\.[0-9]*)? *\z)");
    const auto match = number.match(text);
    if (!match.hasMatch() || match.capturedLength(1) > whole_digits)
        return {};
    return format_fixed(text.trimmed(), whole_digits + decimals, whole_digits + 1);
}

// Changes three columns of a copy and keeps the others. A row beyond the band plan gets an entry
// of empty texts, which clears these three.
TrunkConfigRow with_base_configuration(TrunkConfigRow row, const BandPlanEntry& entry)
{
    const QString offset = entry.offset.trimmed();
    row[base_column] = fixed_number(entry.base, 4, 4);
    row[step_column] = fixed_number(entry.spacing, 3, 2);
    row[offset_column] = is_digits(offset) ? offset : QString();
    return row;
}

void write_talkgroups(const ImportSelection& selection, Talkgroups& talkgroups, Messages& messages)
{
    int number = 0;
    for (const auto& row : ticked(selection.talkgroups)) {
        // The first ticked row that no longer fits gives the single warning and ends the loop;
        // those before it are already written.
        if (++number > talkgroups_per_bank) {
            messages.tell("WARNING: You are importing more than 100 trunk id's but your scanner can only "
                          "store 100 TG id's per system!");
            return;
        }
        Talkgroup& talkgroup = talkgroups[talkgroup_row(number)];
        talkgroup.id = talkgroup_id(row, selection.system);
        talkgroup.tag = talkgroup_tag(row, selection.options);
    }
}

} // namespace

void create_site250(const ImportSelection& selection, Programming& programming, const Bandplan& plan)
{
    Bank& bank = programming.channels[selection.options.bank];
    // With a VHF or UHF band plan, all ticked frequencies go in, whatever the control channel
    // options say.
    const bool control_only = control_channels_only(selection) && selection.system.band() == Band::none;
    const bool by_lcn = selection.system.uses_lcn();
    int site_chan_count = 0;
    for (const auto& row : ticked(selection.site_frequencies)) {
        if (control_only && !is_wanted_control(row, selection.options))
            continue;
        // The search for a free channel goes on from the last one found. With LCNs, this count
        // only limits how many rows are taken; the channel comes from the row.
        site_chan_count = control_only ? next_free_channel(bank, site_chan_count) : site_chan_count + 1;
        if (site_chan_count > chans_per_bank)
            break;
        const int number = by_lcn ? row.lcn : site_chan_count;
        // An LCN of 0 or beyond the bank drops only its own row, whereas a full bank ends the loop
        // above.
        if (number < 1 || number > chans_per_bank)
            continue;
        Channel& channel = imported_channel(bank[number], row.frequency, plan);
        channel[Field::trunk] = "1";
        if (!by_lcn)
            channel[Field::step] = *step_code(u"Auto");
    }
}

void create_data250(const ImportSelection& selection, Programming& programming, Messages& messages)
{
    const int bank = selection.options.bank;
    banknames250(selection.options, programming);

    const TrunkType type = type_of(selection);
    programming.trunk_types[bank] = trunk_type_code(type);

    // For a system without such a band, the bank's base configurations stay as they are.
    if (selection.system.band() != Band::none) {
        TrunkConfig& config = programming.trunk_config[bank];
        for (int row = 0; row < config.size(); ++row)
            config[row] = with_base_configuration(config[row], selection.system.band_plan_entry(row));
    }

    write_talkgroups(selection, programming.tg_table[bank], messages);

    TrunkSettings& settings = programming.trunk_settings[bank];
    const bool type1 = type == TrunkType::motorola_type1;
    const bool control_channel =
        type1 || (type == TrunkType::motorola_800 && selection.options.use_tag_filters);
    settings[TrunkSetting::control_channel] = control_channel ? "1" : "0";
    if (type1)
        settings[TrunkSetting::fleet_map_preset] = "0";
}

} // namespace qav
