/*
 * Turns the ticked rows of an import into nodes of record text below a newly numbered system root.
 * The public functions differ only in which set of record layouts they pass on; the helpers settle
 * keys, limits and tree shape for both models. A trunked import has two stages: the system and its
 * talkgroups come first and yield a number, which each later site call needs to find its root. The
 * conventional path refreshes the list of shown keys itself, while the others leave that to the
 * caller.
 */
#include "directory/convert/browser_model.h"

#include "directory/convert/browser_records.h"
#include "directory/convert/names.h"
#include "directory/window/import/listed_rows.h"
#include "platform/numbers.h"

namespace qav::convert {
namespace {

// The message in `check_storage` spells out the same figure, so the two must change together.
constexpr int storage_limit = 30'000;

/// "SYS-007"
QString key(const char* kind, int system)
{
    return QString(kind) + u'-' + zero_padded(system, 3);
}

/// "GRP-007-03"
QString group_key(const char* kind, int system, int group)
{
    return key(kind, system) + u'-' + zero_padded(group, 2);
}

/// "SIT-007-003"
QString site_key(const char* kind, int system, int site)
{
    // The index counts from 0 but the key from 1, so index 2 of system 7 gives the number 003.
    return key(kind, system) + u'-' + zero_padded(site + 1, 3);
}

bool check_storage(const BrowserTarget& target, Messages& messages)
{
    if (target.tv_data.count() <= storage_limit)
        return true;
    messages.tell("Out of storage space, reached storage limit (30000 objects).");
    return false;
}

/// Takes a number for a new system, or says why there can be none.
std::optional<int> take_system_number(const Job& job, BrowserTarget& target)
{
    if (!check_storage(target, job.messages))
        return std::nullopt;
    const int number = target.new_system_nr(job.model.system_limit);
    if (number == 0) {
        job.messages.tell("Error, can not create new system: 0");
        return std::nullopt;
    }
    // Reserved at once, before a node exists, so that the number counts as taken whatever the
    // import adds later.
    target.sys_in_use.insert(number);
    return number;
}

void add_system(NodeTree& tree, int system, const QString& record, const std::optional<QString>& settings)
{
    tree.add_root({key("SYS", system), record, {1, 1}});
    if (settings) {
        tree.add_child(key("SYS", system), {key("TRN", system), *settings});
        tree.add_child(key("SYS", system), {key("QGL", system), "QGL data:"});
    }
}

void add_group(NodeTree& tree, int system, int group, const QString& record)
{
    tree.add_child(key("SYS", system), {group_key("GRP", system, group), record});
}

// Group 3 and member 12 of system 7 make the key TID-007-03-0012 below GRP-007-03.
void add_member(NodeTree& tree, const char* kind, int system, Groups::Place place, const QString& record)
{
    tree.add_child(group_key("GRP", system, place.group),
                   {group_key(kind, system, place.group) + u'-' + zero_padded(place.member, 4), record});
}

// A default position counts as no position at all, and the county's stands in for it.
std::optional<Position> own_or_countys(const Position& own, const ImportSelection& selection)
{
    return own == Position{} ? selection.county_position : own;
}

void add_talkgroups(const Job& job, const BrowserRecords& records, int system, NodeTree& tree)
{
    const ImportSelection& selection = job.selection;
    const auto limits = records.limits();
    const bool afs = selection.system.is_type(u"EDACS") && selection.options.edacs_to_afs;
    Groups grp_table(limits.groups, limits.overflow);
    int count = 0;
    for (const auto& row : ticked(selection.talkgroups)) {
        // Rows are counted before they find a group, so one that gets no place uses up the limit
        // too. With a limit of 500, row 501 ends the loop and what was added before it stays.
        if (limits.talkgroups && ++count > *limits.talkgroups)
            return job.messages.tell("TG Limit reached");
        const auto place = grp_table.add(row.group);
        if (!place)
            continue;
        // Member 1 means that this row opened the group, so the group's node is made here, ahead
        // of its first child, with the name and position of this row.
        if (place->member == 1)
            add_group(tree, system, place->group,
                      records.talkgroup_group(row.group, own_or_countys(row.position, selection)));
        const QString id = talkgroup_id(row, selection.system);
        add_member(tree, "TID", system, *place,
                   records.talkgroup(afs ? afs_form(id) : id, row, selection.options));
    }
}

// The first match wins: flavors 10 and 11 are narrow whatever else holds, and a Motorola site
// marked both rebanded and splinter becomes custom. A band plan makes the remaining systems
// custom, except Project 25, which stays standard wide.
SiteBand band_of(const TrunkInfo& system, const ListedSite& site)
{
    const bool narrow_flavor = system.flavor_id == 10 || system.flavor_id == 11;
    if (narrow_flavor)
        return SiteBand::standard_narrow;
    if (system.is_type(u"MOTOROLA") && (site.rebanded || site.splinter))
        return site.rebanded ? SiteBand::custom : SiteBand::splinter;
    const bool has_plan = !system.band_plan.empty() || !site.band_plan.empty();
    return has_plan && system.type != u"Project 25" ? SiteBand::custom : SiteBand::standard_wide;
}

void add_conventional_system(const Job& job, const BrowserRecords& records, BrowserTarget& target)
{
    const auto system = take_system_number(job, target);
    if (!system)
        return;
    fit_directory_name(job.selection.options);

    const ImportSelection& selection = job.selection;
    NodeTree& tree = target.tv_data;
    add_system(tree, *system, records.conventional_system(selection.options, *system),
               records.trunk_settings(selection));

    Groups conv_grp_names(records.limits().groups, records.limits().overflow);
    int count = 0;
    for (const auto& row : ticked(selection.frequencies)) {
        auto place = conv_grp_names.add(row.subcategory);
        if (!place)
            continue;
        if (place->member == 1)
            add_group(tree, *system, place->group,
                      records.conventional_group(row.subcategory, own_or_countys(row.position, selection)));
        if (!records.files_by_group(selection.options))
            place = {0, ++count};
        add_member(tree, "FRQ", *system, *place, records.frequency(row, selection.options));
    }
    target.create_browser_tree();
}

std::optional<int> add_trunked_system(const Job& job, const BrowserRecords& records, BrowserTarget& target)
{
    const auto cur_sysnr = take_system_number(job, target);
    if (!cur_sysnr)
        return std::nullopt;
    ImportSelection& selection = job.selection;
    // Goes into the caller's selection and must be set before the talkgroup records are made, as
    // they receive these options.
    selection.options.use_tag_filters = !selection.system.uses_lcn();

    target.sys_settings[*cur_sysnr][type_field] = system_kind(selection.system).type_code;
    add_system(target.tv_data, *cur_sysnr, records.trunk_system(selection),
               records.trunk_settings(selection));
    add_talkgroups(job, records, *cur_sysnr, target.tv_data);
    return cur_sysnr;
}

void add_site(const Job& job, const BrowserRecords& records, int cur_sysnr, int site, BrowserTarget& target)
{
    NodeTree& tree = target.tv_data;
    const QString system_key = key("SYS", cur_sysnr);
    if (!tree.has(system_key))
        return job.messages.tell("error , can not add site.");
    if (!check_storage(target, job.messages))
        return;

    const TrunkInfo& system = job.selection.system;
    const ListedSite& listed = job.selection.sites.at(site);
    const QString parent = site_key("SIT", cur_sysnr, site);
    tree.add_child(system_key, {parent, records.site(job, site, band_of(system, listed))});
    // The plan is a sibling of its site, tied to it only by the number: MCP-007-003 goes with
    // SIT-007-003. The rebanded flag is passed on for Motorola systems alone.
    if (const auto plan = band_plan_record(system, listed, listed.rebanded && system.is_type(u"MOTOROLA")))
        tree.add_child(system_key, {site_key("MCP", cur_sysnr, site), *plan});

    const auto [control_mode, frequencies] = pick_site_frequencies(job.selection, site);
    // Counts from 1 and keeps the keys distinct even where two frequencies have the same logical
    // channel number.
    int number = 0;
    for (const auto& [frequency, lcn] : frequencies) {
        ++number;
        const auto used_lcn = system.uses_lcn() ? std::optional(lcn) : std::nullopt;
        tree.add_child(parent, {site_key("TFQ", cur_sysnr, site) + u'-' + zero_padded(number, 3),
                                records.site_frequency(frequency, number, used_lcn, control_mode)});
    }
}

} // namespace

int BrowserTarget::new_system_nr(int limit) const
{
    // A number is taken if either the set or the tree knows it. With 1, 2 and 4 taken the result
    // is 3, so gaps are filled first.
    for (int number = 1; number <= limit; ++number)
        if (!sys_in_use.contains(number) && !tv_data.has(key("SYS", number)))
            return number;
    return 0;
}

void maak_detemp245(const Job& job, BrowserTarget& target)
{
    add_conventional_system(job, records245(), target);
}

void maak_detemp396(const Job& job, BrowserTarget& target)
{
    add_conventional_system(job, records396(), target);
}

std::optional<int> create_data245(const Job& job, BrowserTarget& target)
{
    return add_trunked_system(job, records245(), target);
}

// Unlike the 245 call, this one also makes the TRN and QGL nodes, since its records supply
// settings.
std::optional<int> create_data396(const Job& job, BrowserTarget& target)
{
    return add_trunked_system(job, records396(), target);
}

void create_site245(const Job& job, int cur_sysnr, int site, BrowserTarget& target)
{
    add_site(job, records245(), cur_sysnr, site, target);
}

void create_site396(const Job& job, int cur_sysnr, int site, BrowserTarget& target)
{
    add_site(job, records396(), cur_sysnr, site, target);
}

} // namespace qav::convert
