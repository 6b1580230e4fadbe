/*
 * Translates a bank's trunk settings between the text codes in the tables and the list positions
 * and switches of a form. Loading fills each member of the form whatever the bank's type, so some
 * cells are read in two ways. Storing looks up the settings group, tidies the cells that have no
 * control, then writes back the members that belong to that group. A code that fits no list
 * becomes no_selection, which goes back into a table as "-1".
 */
#include "trunk/trunk_bank.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {
namespace {

using enum TrunkSetting;

// How many items each list has.
constexpr int control_plans = 5;
constexpr int end_codes = 2;
constexpr int id_formats = 2;
constexpr int i_call_modes = 3;
constexpr int delays = 8;

// The match is on the exact text: "1" is found, while "01" or "1.0" gives no_selection.
int position_by_text(const QString& code, int items)
{
    for (int position = 0; position < items; ++position)
        if (code == QString::number(position))
            return position;
    return no_selection;
}

int position_by_number(const QString& code, int items)
{
    // Text that is not a number becomes -1 and fails the range check below. Halves go to the even
    // neighbour, so 2.5 counts as position 2 and 3.5 as 4.
    const qint64 position = round_half_even(as_number(code).value_or(no_selection));
    return position >= 0 && position < items ? int(position) : no_selection;
}

QString flag(bool on)
{
    return on ? "1" : "0";
}

// Both bounds are exclusive. Callers rely on this before they index fleet_map_presets with preset
// - 1.
bool is_preset(int position)
{
    return position > custom_fleet_map && position < no_fleet_map;
}

int preset_position(const QString& code)
{
    const int position = leading_int(code);
    // The empty test keeps an unset code apart from custom_fleet_map, which is 0.
    return !code.isEmpty() && (position == custom_fleet_map || is_preset(position)) ? position : no_selection;
}

bool is_preset_map(const TrunkConfigRow& fleet_map, int preset)
{
    // Codes are compared as numbers, so a different spelling of the same size still counts as the
    // preset.
    return std::ranges::equal(fleet_map, fleet_map_presets[preset - 1],
                              [](const QString& code, int size) { return leading_number(code) == size; });
}

TrunkConfigRow completed(TrunkConfigRow fleet_map)
{
    // A large block takes the place of several small ones, so its code is repeated over all that
    // it covers. A group starts at a multiple of its length: "13" in block 4 fills blocks 4 to 7,
    // but "13" in block 5 fills nothing.
    constexpr std::pair<const char*, int> blocks_covered[] = {{"14", 8}, {"12", 2}, {"13", 4}};
    for (const auto& [code, blocks] : blocks_covered)
        for (int first = 0; first < fleet_map_blocks; first += blocks)
            if (fleet_map[first] == code)
                std::fill_n(fleet_map.begin() + first, blocks, code);
    for (QString& code : fleet_map)
        code = leading_number(code) > 14 ? "14" : storable(code);
    return fleet_map;
}

QString clamped(const QString& text, ValueRange range)
{
    const double value = leading_number(text);
    // A value within the range keeps the text as typed; one outside becomes the bare limit. With
    // 406 to 512, "600" gives "512" and "450.5" stays.
    return value < range.low    ? QString::number(range.low)
           : value > range.high ? QString::number(range.high)
                                : text;
}

void store_base_config(TrunkConfigRow& stored, const TrunkConfigRow& typed, TrunkType type)
{
    QString base = storable(typed[base_column]);
    QString step;
    QString offset;
    // Without a positive base frequency the step and offset mean nothing, and both are stored
    // empty.
    if (leading_number(base) > 0) {
        base = clamped(base, base_band(type));
        base = format_fixed(base, 8, 5);

        // A step that reads as 0 becomes 12.5 kHz. An offset of 0 beside a positive step is then
        // raised to 380, the lowest channel.
        step = leading_number(typed[step_column]) == 0 ? "12.5" : storable(typed[step_column]);
        if (leading_number(step) > 0)
            step = format_fixed(clamped(step, base_steps), 5, 4);

        offset = storable(typed[offset_column]);
        if (leading_number(offset) > 0 || (leading_number(offset) == 0 && leading_number(step) > 0))
            offset = clamped(offset, offset_channels);
    }
    // The other cells of the row are not touched.
    stored[base_column] = base;
    stored[step_column] = step;
    stored[offset_column] = offset;
}

// The rows are taken by value because the third may have to be cleared here. Its empty base then
// empties its step and offset too.
void store_base_configs(TrunkConfig& stored, TrunkConfig typed, TrunkType type)
{
    if (leading_number(typed[1][base_column]) == 0) // there is no third without a second
        typed[2][base_column].clear();
    for (int row = 0; row < stored.size(); ++row)
        store_base_config(stored[row], typed[row], type);
}

/// The window has no controls for these, but leaves them as valid codes like all the others.
void tidy_unseen_settings(TrunkSettings& settings, TrunkGroup group)
{
    // For the switches below, any code but "1" becomes "0".
    settings[delay] = QString::number(position_by_number(settings[delay], delays));
    settings[record] = flag(settings[record] == "1");
    settings[activity_id] = flag(settings[activity_id] == "1");
    if (group != TrunkGroup::ltr)
        settings[i_call] = QString::number(position_by_text(settings[i_call], i_call_modes));
    if (group == TrunkGroup::edacs)
        settings[emergency_alert] = flag(settings[emergency_alert] == "1");
}

} // namespace

TrunkForm load_trunk_bank(const Programming& programming, int bank)
{
    const TrunkSettings& settings = programming.trunk_settings[bank];
    // The control channel cell feeds two members: "1" gives both the switch and plan 1, while "5"
    // gives the switch and no plan. The status bit cell likewise doubles as the ID format, and the
    // first configuration row as the fleet map.
    TrunkForm form{
        .status_bit = settings[status_bit] == "1",
        .end_code = position_by_text(settings[end_code], end_codes),
        .control_channel_only = settings[control_channel] == "1" || settings[control_channel] == "5",
        .control_plan = position_by_number(settings[control_channel], control_plans),
        .preset = preset_position(settings[fleet_map_preset]),
        .fleet_map = programming.trunk_config[bank][0],
        .base_configs = programming.trunk_config[bank],
        .id_format = position_by_text(settings[status_bit], id_formats),
    };
    // A numbered preset replaces the map found in the table; with a custom map or no selection the
    // stored codes stand.
    set_fleetmap_preset(form.fleet_map, form.preset);
    return form;
}

void store_trunk_bank(Programming& programming, int bank, const TrunkForm& form, ControlChannel control)
{
    const TrunkType type = trunk_type(programming.trunk_types[bank]);
    const TrunkGroup group = trunk_group(type);
    // A type without a settings group leaves the bank untouched, even by the tidying.
    if (group == TrunkGroup::none)
        return;
    TrunkSettings& settings = programming.trunk_settings[bank];
    TrunkConfig& config = programming.trunk_config[bank];

    tidy_unseen_settings(settings, group);
    if (group == TrunkGroup::motorola || group == TrunkGroup::vhf_uhf) {
        settings[status_bit] = flag(form.status_bit);
        settings[end_code] = QString::number(form.end_code);
    }
    if (group == TrunkGroup::motorola) {
        settings[control_channel] = control == ControlChannel::plan ? QString::number(form.control_plan)
                                                                    : flag(form.control_channel_only);
        config[0] = completed(form.fleet_map);
        // Under the preset's number, an edited map would be overwritten by the next load.
        const bool edited = is_preset(form.preset) && !is_preset_map(config[0], form.preset);
        // The map has been completed by now, so a half-filled large block does not count as an
        // edit. Preset 3 with one block changed is stored as 0.
        settings[fleet_map_preset] = QString::number(edited ? custom_fleet_map : form.preset);
    }
    if (group == TrunkGroup::vhf_uhf)
        store_base_configs(config, form.base_configs, type);
    // Without a selection the old code stays, unlike the lists above, which store "-1".
    if (group == TrunkGroup::edacs && form.id_format != no_selection)
        settings[status_bit] = QString::number(form.id_format);
}

void set_fleetmap_preset(TrunkConfigRow& fleet_map, int preset)
{
    if (is_preset(preset))
        std::ranges::transform(fleet_map_presets[preset - 1], fleet_map.begin(),
                               [](int size) { return QString::number(size); });
}

void clear_trunk_bank(Programming& programming, int bank)
{
    // The fill runs up to and including the preset, so it depends on the order of TrunkSetting.
    // The type is kept in trunk_types and is not reached.
    std::fill_n(programming.trunk_settings[bank].begin(), int(fleet_map_preset) + 1, QString());
    programming.trunk_config[bank] = {};
}

void set_all_end_codes(Programming& programming, int position)
{
    if (position == no_selection)
        return;
    for (int bank = 0; bank < numbanks; ++bank)
        programming.trunk_settings[bank][end_code] = QString::number(position);
}

void set_all_id_formats(Programming& programming, int position)
{
    if (position == no_selection)
        return;
    for (int bank = 0; bank < numbanks; ++bank) {
        const TrunkType type = trunk_type(programming.trunk_types[bank]);
        // In a Motorola bank the same cell holds the status bit, so banks of other types must be
        // passed over.
        if (type == TrunkType::edacs_wide || type == TrunkType::edacs_narrow)
            programming.trunk_settings[bank][status_bit] = QString::number(position);
    }
}

} // namespace qav
