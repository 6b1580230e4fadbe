/*
 * Turns an import selection into a system of a slot, with its groups, sites and record file.
 * `maak_detemp330` and `create_data330` each start with `add_system`, which lays down the root
 * node and default fields, then overwrite some of these, add groups, and gather records that
 * `deliver` writes to the slot's file. The site functions write no file and only extend the slot's
 * entry. `create_site330` takes the system's type from the fields, so it has to come after
 * `create_data330`.
 */
#include "directory/convert/system_tree_model.h"

#include "directory/convert/groups.h"
#include "directory/convert/motorola.h"
#include "directory/convert/names.h"
#include "directory/convert/record_file.h"
#include "directory/convert/site_frequencies.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "tables/frequency.h"

namespace qav::convert {
namespace {

constexpr int name_length = TargetSettings::tag_len_limit;
constexpr int talkgroup_limit = 500;
constexpr int quick_numbers = 10;
constexpr int name_field = 1; ///< of a system, group or site

// The code goes into `type_field`, the images to the system's tree node.
struct SystemType {
    const char* code;
    Images images;
};

constexpr SystemType conventional{"0", {1, 2}};
constexpr SystemType motorola_type1{"1", {12, 13}};
constexpr SystemType motorola_800{"3", {12, 13}};
// `type_of` does not give this one; `site_settings` switches a single site to it.
constexpr SystemType motorola_900{"5", {12, 13}};
constexpr SystemType motorola_vhf{"6", {12, 13}};
constexpr SystemType motorola_uhf{"7", {12, 13}};
constexpr SystemType edacs{"9", {14, 15}};
constexpr SystemType ltr{"11", {10, 11}};
constexpr SystemType project25{"13", {20, 21}};

// The words are replaced in this order, by case and also inside longer words: "Northern" becomes
// "Nern".
constexpr std::pair<const char*, const char*> abbreviations[] = {
    {"East", "E"},    {"West", "W"},         {"North", "N"},         {"South", "S"},
    {"Police", "PD"}, {"Fire", "FD"},        {"Tactical", "Tac"},    {"Channel", "Ch."},
    {"Chan.", "Ch."}, {"Dispatch", "Disp."}, {"Operations", "Ops."},
};

QString system_key(int slot)
{
    return QString("SYSTEM%1").arg(slot);
}

// Fills consecutive field numbers from `first` on: two values from 7 go to fields 7 and 8.
void set_fields(Fields& fields, int first, const QStringList& values)
{
    for (const QString& value : values)
        fields[first++] = value;
}

// What conventional and trunked systems share

QString quick_key_field(const Job& job)
{
    const int key = job.selection.options.quick_key;
    if (key < 0)
        return {};
    // These count their ten keys as the keypad lies; the others count from 1 for key 0.
    const bool keypad = job.model.modelnumber2 == 1230 || job.model.modelnumber2 == 1246;
    // Key 3 gives "3" on a keypad model and "4" elsewhere; key 0 gives "10" and "1".
    return QString::number(!keypad ? key + 1 : key == 0 ? 10 : key);
}

/// Starts the system without groups.
TargetSystem& add_system(const Job& job, int slot, const QString& name, const SystemType& type,
                         SystemTreeTarget& target)
{
    target.tree.add_root({system_key(slot), name, type.images});
    // Makes the entry if the slot is new. In an older entry the fields set below are overwritten
    // and the rest is kept.
    TargetSystem& system = target.systems[slot];
    // Nine values from `name_field`, so fields 1 to 9; the quick key is field 2.
    set_fields(system.sys_settings, name_field,
               {name, quick_key_field(job), "0", "2", "2", "0", "0", "0", "0"});
    system.sys_settings.insert({{type_field, type.code}, {13, "10"}, {14, "1111111111"}, {17, "8"}});
    // All groups get their five fields at once, used or not, so that `add_group` has only to
    // overwrite them.
    for (int group = 1; group <= groups_per_system; ++group)
        set_fields(system.sys_groups[group], name_field, {"", "0", "", "0", "0"});
    return system;
}

// Needs the system from `add_system`, whose root node has the key used here. Field 5 turns from
// "0" to "1", which sets a group in use apart from an unused one.
void add_group(int slot, int group, const QString& name, int quick_number, SystemTreeTarget& target)
{
    set_fields(target.systems[slot].sys_groups[group], name_field,
               {name, "10", QString::number(quick_number), "0", "1"});
    target.tree.add_child(system_key(slot), {QString("group-%1- %2").arg(slot).arg(group), name, {7, 8}});
}

void deliver(const Job& job, int slot, const QStringList& lines)
{
    job.messages.check_written(write_record_file(job.model.record_folder, slot, lines));
}

// Conventional frequencies

QString shortened_name(QString name, const ImportOptions& options)
{
    // `remove` changes `name` itself, so the quotes go even from a short name. A name that is
    // still too long is shortened below but not cut, so the result can exceed `name_length`.
    if (name.remove(u'"').size() <= name_length)
        return name;
    // The spaces go before the words are abbreviated. If "North Fire Dispatch" is too long, it
    // becomes "NorthFireDispatch" and then "NFDDisp."; with the spaces kept it would be "N FD
    // Disp."
    if (options.remove_spaces)
        name.remove(u' ');
    for (const auto& [word, abbreviation] : abbreviations)
        name.replace(word, abbreviation);
    return name;
}

FrequencyRecord frequency_record(const ListedFrequency& row, const ImportOptions& options)
{
    FrequencyRecord record{.frequency = row.frequency,
                           .tone = tone_number(row.tone),
                           .name = shortened_name(row.description, options)};
    // Falls back on the shortened name, so `record.name` has to be set by now.
    record.tag =
        finished_tag(options.use_alpha_tag && !row.alpha.isEmpty() ? row.alpha : record.name, options);
    // A CTCSS tone for which `tone_number` gave nothing leaves the mode at its default, as do the
    // kinds not named here.
    const ToneKind kind = read_tone(row.tone).kind;
    if (kind == ToneKind::p25)
        record.mode = "Digital";
    else if (kind == ToneKind::dcs || (kind == ToneKind::ctcss && !record.tone.isEmpty()))
        record.mode = "Analog";
    return record;
}

// Trunked systems

bool has_fleet_map(const TrunkInfo& system)
{
    return system.flavor == u"Type I" || system.flavor == u"Type IIi";
}

// The first match counts. Project 25 comes before the band, so such a system is never taken for a
// VHF or UHF one, and a band other than none comes before LTR and EDACS. Any band but VHF gives
// the UHF type.
const SystemType& type_of(const TrunkInfo& system)
{
    if (system.is_type(u"PROJECT 25"))
        return project25;
    if (system.band() != Band::none)
        return system.band() == Band::vhf ? motorola_vhf : motorola_uhf;
    if (system.uses_lcn())
        return system.is_type(u"LTR") ? ltr : edacs;
    return has_fleet_map(system) ? motorola_type1 : motorola_800;
}

/// Base, spacing and offset of the first three entries.
QStringList band_plan_values(const TrunkInfo& system)
{
    QStringList values;
    for (int index = 0; index < used_band_plan_entries; ++index) {
        const auto [base, spacing, offset] = system.band_plan_entry(index);
        values << base << spacing << offset;
    }
    return values;
}

// Fields 7 and 8 are filled only for a system with a fleet map, whose entries are joined without a
// separator. Fields 9 to 17 are filled only for one with a band: three entries of three values.
void set_trunk_fields(const TrunkInfo& system, Fields& sys_trunk)
{
    sys_trunk.insert({{3, "1"}, {4, "0"}, {6, "1"}});
    if (has_fleet_map(system))
        set_fields(sys_trunk, 7,
                   {"17", QStringList(system.fleet_map.begin(), system.fleet_map.end()).join("")});
    if (system.band() != Band::none)
        set_fields(sys_trunk, 9, band_plan_values(system));
}

/// Goes through the ticked talkgroups that a system has room for, and tells the user if there are more.
void for_each_talkgroup(const Job& job, const std::function<void(const ListedTalkgroup&)>& action)
{
    // Both passes of `create_data330` come through here, so groups and records are drawn from the
    // same first 500 ticked rows. With 501 ticked, the last is left out and the user is told.
    std::ranges::for_each(ticked(job.selection.talkgroups) | std::views::take(talkgroup_limit), action);
    if (count_checked(job.selection.talkgroups) > talkgroup_limit)
        job.messages.tell("TG Limit reached");
}

// Sites

void add_site_node(NodeTree& tree, int slot, int number, const QString& name)
{
    const Node folder{QString("sitetree%1-").arg(slot), "sites"};
    // Site 1 brings the folder that later sites are hung under, so sites have to be numbered from
    // 1 up.
    if (number == 1) { // the folder stands before the groups
        const QStringList groups = tree.children(system_key(slot));
        if (groups.isEmpty())
            tree.add_child(system_key(slot), folder);
        else
            tree.add_before(groups.first(), folder);
    }
    tree.add_child(folder.key, {QString("sites-%1-  %2").arg(slot).arg(number), name, {23, 23}});
}

bool is_900_mhz_site(const ImportSelection& selection, int site)
{
    // One ticked frequency above 935 MHz is enough; exactly 935 MHz does not count.
    return std::ranges::any_of(ticked(selection.site_frequencies), [site](const auto& row) {
        return row.site == site && to_hertz(format_frequency(row.frequency)) > 935 * megahertz;
    });
}

// `type` is a copy, so the change to 900 MHz holds for this site while the system keeps its own
// code. Types other than "3" pass through unchanged.
Fields site_settings(const ImportSelection& selection, int site, QString type)
{
    if (type == motorola_800.code && is_900_mhz_site(selection, site))
        type = motorola_900.code;
    const QString name = selection.sites.at(site).description.left(name_length);
    Fields fields{{0, "1"}, {name_field, name}, {9, "8"}, {type_field, type}, {15, "0"}};
    if (selection.options.bank > 0)
        fields[2] = QString::number(selection.options.bank);
    if (selection.options.use_tag_filters)
        fields[7] = "1";
    return fields;
}

} // namespace

void maak_detemp330(const Job& job, int slot, SystemTreeTarget& target)
{
    const QString name = fit_directory_name(job.selection.options);
    TargetSystem& system = add_system(job, slot, name, conventional, target);
    system.sys_settings.insert({{11, "1"}, {15, ""}, {16, "0"}});

    const ImportSelection& selection = job.selection;
    std::vector<int> counts;
    std::vector<FrequencyRecord> records;
    const auto groupie_table = build_groupienumbers250(selection);
    for (const auto& [text, count] : groupie_table) {
        const int index = int(counts.size());
        // The spaces go before the cut, so they take no room in the name. Quick numbers go round
        // after ten: index 9 gives 10, index 10 gives 1 again.
        add_group(slot, index + 1, QString(text).remove(u' ').left(name_length), index % quick_numbers + 1,
                  target);
        counts.push_back(count);
        for (const auto& row : ticked(selection.frequencies)) {
            // Compares with the full group text, as the name given to the group has been stripped
            // and cut. Going through the rows once per group puts the records in the same order as
            // `counts`.
            if (row.group != text)
                continue;
            if (!has_record_layout(job.model.modelnumber2))
                job.messages.tell("not defined");
            records.push_back(frequency_record(row, selection.options));
        }
    }
    deliver(job, slot, conventional_file_lines(job.model.modelnumber2, counts, records));
}

void create_data330(const Job& job, int slot, SystemTreeTarget& target)
{
    const ImportSelection& selection = job.selection;
    TargetSystem& system =
        add_system(job, slot, create_systekst(selection.options), type_of(selection.system), target);
    system.sys_settings[11] = "2";
    set_trunk_fields(selection.system, system.sys_trunk);

    Groups grp_table(groups_per_system);
    for_each_talkgroup(job, [&](const ListedTalkgroup& row) {
        // Member 1 is the row that opened the group, so each group is added once. `place->group`
        // counts from 0 but `sys_groups` from 1. A row that gets no place adds no group.
        if (const auto place = grp_table.add(row.group); place && place->member == 1)
            add_group(slot, place->group + 1, row.group, 0, target);
    });
    std::vector<TalkgroupRecord> records;
    for_each_talkgroup(job, [&](const ListedTalkgroup& row) {
        records.push_back({talkgroup_id(row, selection.system), compact_talkgroup_tag(row, selection.options),
                           talkgroup_description(row)});
    });
    deliver(job, slot, trunk_file_lines(job.model.modelnumber2, grp_table.counts(), records));
}

void create_site330s(const Job& job, int slot, SystemTreeTarget& target)
{
    std::vector<SiteRow> rows;
    // No site is passed, so the picks of all sites share one cap.
    for (const auto& [frequency, lcn] : pick_site_frequencies(job.selection).frequencies)
        rows.push_back({frequency, job.selection.system.uses_lcn() ? zero_padded(lcn, 3) : QString()});
    target.systems[slot].site_freq_table = std::move(rows);
}

void create_site330(const Job& job, int slot, int site, SystemTreeTarget& target)
{
    const ImportSelection& selection = job.selection;
    TargetSystem& system = target.systems[slot];
    const int number = int(system.sites.size()) + 1;
    // Tested before the tree and `sites` are touched, so that a refused site leaves the two in
    // step.
    if (number > job.model.site_limit)
        return;
    add_site_node(target.tree, slot, number, selection.sites.at(site).description);

    TargetSite& added = system.sites.emplace_back();
    added.site_settings = site_settings(selection, site, system.sys_settings.value(type_field));
    added.site_bandplan = "MBP";
    // A comma goes before each of the nine values, since "MBP" already stands at the front.
    for (const QString& value : band_plan_values(selection.system))
        added.site_bandplan += u',' + unquoted_field(value);
    set_fields(added.site_plan_defaults, 1,
               {"851.025", "854.000", "25.0", "440", "851.0125", "868.9875", "25.0", "0"});
    // Taken by value because `remove` alters the frequency. "0851.0125" with LCN 5 gives
    // "08510125005000", and "0851012500000" for a system without LCNs.
    for (auto [frequency, lcn] : pick_site_frequencies(selection, site).frequencies)
        added.frequencies << frequency.remove(u'.') +
                                 (selection.system.uses_lcn() ? zero_padded(lcn, 3) + "000" : "00000");
}

} // namespace qav::convert
