/*
 * Adds an import to the tables of model 0: systems, talkgroups and conventional frequencies as
 * grid rows, site frequencies and band plans by system number. import_trunk500 collects the
 * control channels, spreads them over copies of the system if one cannot hold them, and for each
 * copy has create_data500 write the system and its talkgroups before the site slots are filled.
 * The number that create_data500 gives ties these tables together. maak_detemp500 does the
 * conventional frequencies. Both recount the objects after adding rows. In the grids, row 0 holds
 * the titles and columns count from 1.
 */
#include "directory/convert/scan_list_model.h"

#include "directory/convert/names.h"
#include "directory/convert/site_frequencies.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "tables/frequency.h"

namespace qav::convert {
namespace {

constexpr int slots_per_system = 32;
constexpr int analog_variant = 310; ///< a `target_model_code` that cannot receive Project 25

// The columns that talkgroups and frequencies share, after the ID or frequency in column 1.
constexpr int tag_column = 2;
constexpr int scan_list_column = 3;

QStringList talkgroup_titles()
{
    // The list is padded with blank titles to 22 columns, because append_talkgroups writes as far
    // as column 22.
    QStringList titles{"ID", "Alpha Tag", "Scanlists", "System", "Type"};
    titles.resize(22);
    return titles;
}

/// The scan lists of a row whose group is `groups[index]`; the index is -1 if it is none of them.
QString assign_scan_lists(const ImportOptions& options, const QStringList& groups, qsizetype index,
                          ScanListTarget& target)
{
    // Without a list per category, every row gets the same text from the options, and its group
    // plays no part.
    if (!options.scan_list_per_category)
        return options.scan_list_text();
    if (index < 0)
        return {};
    // Scan lists count from 1, so the group at index 2 goes into list 3 and its rows get "-3".
    const int list = int(index) + 1;
    if (options.rename_scan_lists)
        target.scan_lists[list] = {groups.at(index), true};
    return QString("-%1").arg(list);
}

QString system_type_text(const TrunkInfo& system, const TargetSettings& model)
{
    // The order matters: a system with a band of its own gets this text whatever its type. A
    // Project 25 system on the analog variant falls through to the last line, as does a Motorola
    // system without such a band.
    if (system.band() != Band::none)
        return "MOT VHF/UHF";
    if (system.is_type(u"LTR"))
        return "LTR";
    if (system.is_type(u"EDACS"))
        return system.is_flavor(u"NARROWBAND") ? "EDACS NARROW" : "EDACS STANDARD";
    if (system.is_type(u"PROJECT 25") && model.target_model_code != analog_variant)
        return "P25 AUTO";
    return "MOT 800/900";
}

void append_system(const Job& job, int trunk_sysnr, bool rebanded, ScanListTarget& target)
{
    const TrunkInfo& system = job.selection.system;
    const bool own_plan = system.band() != Band::none;
    const std::pair<QString, QString> cells[] = {
        {"System Type", system_type_text(system, job.model)},
        {"Alpha Tag", create_systekst(job.selection.options)},
        {"Frequencies", "double click"},
        {"Digital AGC", "On"},
        {"SuperTrack", "On"},
        {"Dwell", "0"},
        {"Multi-Site", "Roam"},
        {"T-Tables", rebanded || own_plan ? "Custom" : "Default"},
        {"Edit TTables", "double click"},
        {"index", QString::number(trunk_sysnr)},
        {"Threshold High", "95"},
        {"Threshold Low", "75"},
    };
    // Cells are found by their titles, so the order of the list above need not match that of the
    // columns.
    const int row = target.tsgrid.append_row();
    for (const auto& [title, text] : cells)
        target.tsgrid.set(row, title, text);

    if (rebanded && target.tsgrid.column("T-Tables") != 0) {
        BandSegments& segments = target.reband_table[trunk_sysnr];
        load_reband(segments);
        segments.back().base = "843.400"; // as this model's program spells it
    }
    if (!own_plan)
        return;
    // Entry 0 is stored even if its offset is empty; entries 1 and 2 count as present only if they
    // have one.
    for (int k = 0; k < used_band_plan_entries; ++k)
        if (k == 0 || !system.band_plan_entry(k).offset.isEmpty())
            target.reband_table[trunk_sysnr].at(k) = band_segment(system, k);
}

void append_talkgroups(const Job& job, int trunk_sysnr, ScanListTarget& target)
{
    const ImportSelection& selection = job.selection;
    const QStringList categories = group_names(selection);
    // The rows carry their group names with semicolons for commas, so a row's group is looked up
    // in this changed copy. The positions are the same in both lists, and the scan lists are named
    // from the unchanged one.
    QStringList as_in_rows = categories;
    as_in_rows.replaceInStrings(",", ";");

    TextGrid& grid = target.tgrid1;
    for (const auto& talkgroup : ticked(selection.talkgroups)) {
        // The title row counts towards the limit, so a limit of 20,000 leaves room for 19,999
        // talkgroups. The rest are dropped without a message.
        if (grid.rows() >= job.model.tg_row_limit)
            break;
        const QString id = talkgroup_id(talkgroup, selection.system);
        const int row = grid.append_row();
        grid.cell(row, 1) = selection.system.is_type(u"EDACS") ? afs_form(id) : id;
        grid.cell(row, tag_column) = talkgroup_tag(talkgroup, selection.options);
        grid.cell(row, scan_list_column) =
            assign_scan_lists(selection.options, categories, as_in_rows.indexOf(talkgroup.group), target);
        grid.cell(row, 4) = create_systekst(selection.options);
        grid.cell(row, 5) = "Group";
        grid.cell(row, 15) = "On";
        grid.cell(row, 16) = "20";
        // This number ties the row to its copy of the system, which has the same number in its
        // "index" cell.
        grid.cell(row, 21) = grid.cell(row, 22) = QString::number(trunk_sysnr);
    }
}

/// Makes one copy of the system and gives its number.
std::optional<int> create_data500(const Job& job, bool rebanded, ScanListTarget& target)
{
    const int trunk_sysnr = target.new_system_nr(job.model.system_limit);
    // 0 is not a system number but means that none is left below the limit.
    if (trunk_sysnr == 0) {
        job.messages.tell("Failed to create new trunk system");
        return std::nullopt;
    }
    // The number must be marked before the next copy is made, or new_system_nr would give it out
    // again.
    target.sys_marks.insert(trunk_sysnr);
    // This changes the options of the job itself, so the filters stay off for whatever follows in
    // this import.
    if (job.selection.system.uses_lcn())
        job.selection.options.use_tag_filters = false;
    append_system(job, trunk_sysnr, rebanded, target);
    append_talkgroups(job, trunk_sysnr, target);
    target.maak_tscombo();
    return trunk_sysnr;
}

/// The distinct ticked control channels of a Motorola or Project 25 system.
QStringList count_cc_500(const ImportSelection& selection)
{
    QStringList cc_freqs;
    // Other types give an empty list, which import_trunk500 turns into a single copy.
    if (!selection.system.is_type(u"MOTOROLA") && !selection.system.is_type(u"PROJECT 25"))
        return cc_freqs;
    for (const auto& row : ticked(selection.site_frequencies)) {
        const QString frequency = format_frequency(row.frequency);
        // Rows without a frequency are kept even when repeated. They hold their place in the
        // numbering, and create_site500 then leaves that slot unwritten: with such a row between
        // two channels, the channels go to slots 1 and 3.
        if (row.is_control() && (frequency == no_frequency || !cc_freqs.contains(frequency)))
            cc_freqs << frequency;
    }
    return cc_freqs;
}

void place_by_lcn(const ImportSelection& selection, SiteSlots& site)
{
    // The slot is the row's LCN, not its position. Where two rows share an LCN, the later one
    // wins. Rows after the 32nd ticked one are left out.
    for (const auto& row : ticked(selection.site_frequencies) | std::views::take(slots_per_system))
        site[row.lcn] = format_frequency(row.frequency);
}

void create_site500(const ImportSelection& selection, const QStringList& control_channels, SiteSlots& site)
{
    if (selection.system.uses_lcn())
        place_by_lcn(selection, site);
    for (int index = 0; index < control_channels.size(); ++index)
        if (control_channels[index] != no_frequency)
            site[index + 1] = control_channels[index];
}

bool user_wants_copies(Messages& messages)
{
    const QString question = "Warning: You selected more then 32 trunk frequencies.\rDo you want to create "
                             "multiple copies of this trunk system with duplicate talkgroups?";
    // Any answer but yes ends the import before a row has been added.
    if (messages.ask(question, Buttons::yes_no) == Answer::yes)
        return true;
    messages.tell("Please decrease the number of sites and try again.");
    return false;
}

} // namespace

ScanListTarget::ScanListTarget()
    : tsgrid({"System Type", "Alpha Tag", "Frequencies", "Digital AGC", "SuperTrack", "Dwell", "Multi-Site",
              "T-Tables", "Edit TTables", "index", "Threshold High", "Threshold Low"}),
      tgrid1(talkgroup_titles()), grid1({"Frequency", "Alpha Tag", "Scanlists", "Tone Type", "Tone"})
{
}

int ScanListTarget::new_system_nr(int limit) const
{
    // Goes one above the highest number and does not fill gaps: after 1, 2 and 5 comes 6, or 0 if
    // the limit is 5.
    const int next = sys_marks.empty() ? 1 : *sys_marks.rbegin() + 1;
    return next <= limit ? next : 0;
}

void ScanListTarget::maak_tscombo()
{
    const int name_column = tsgrid.column("Alpha Tag");
    system_choices.clear();
    // Starts below the titles, so the choice at index 0 belongs to grid row 1.
    for (int row = 1; row < tsgrid.rows(); ++row)
        system_choices << tsgrid.cell(row, name_column);
}

void ScanListTarget::count_objects()
{
    object_count = 0;
    for (const TextGrid* grid : {&tsgrid, &tgrid1, &grid1})
        object_count += grid->rows() - 1;
}

void maak_detemp500(const Job& job, ScanListTarget& target)
{
    const ImportSelection& selection = job.selection;
    QStringList groups;
    // The order of this list decides the scan list numbers, since assign_scan_lists counts by
    // position.
    for (const auto& group : build_groupienumbers250(selection))
        groups << group.text;

    TextGrid& grid = target.grid1;
    for (const auto& frequency : ticked(selection.frequencies)) {
        if (grid.rows() >= job.model.conv_row_limit)
            break;
        const int row = grid.append_row();
        grid.cell(row, 1) = frequency.frequency;
        grid.cell(row, tag_column) = frequency_tag(frequency, selection.options);
        grid.cell(row, scan_list_column) =
            assign_scan_lists(selection.options, groups, groups.indexOf(frequency.group), target);

        const Tone tone = read_tone(frequency.tone);
        // The row stays, with its tone cells blank, because this variant cannot receive Project
        // 25.
        if (tone.kind == ToneKind::p25 && job.model.target_model_code == analog_variant)
            continue;
        // A search needs no value; the other kinds are written only with one. "136.5 PL" gives
        // CTCSS and 136.5, while a mark without a usable number leaves both cells blank.
        if (tone.kind == ToneKind::search || (tone.kind != ToneKind::none && !tone.value.isEmpty())) {
            grid.cell(row, 4) = tone.kind_word();
            grid.cell(row, 5) = tone.value;
        }
    }
    target.count_objects();
}

void import_trunk500(const Job& job, ScanListTarget& target)
{
    const ImportSelection& selection = job.selection;
    const QStringList cc_freqs = count_cc_500(selection);
    // Rounds up to whole sets of 32: 32 channels need one copy, 33 need (33 + 31) / 32 = 2. A
    // system without control channels still gets one.
    const qsizetype copies =
        std::max<qsizetype>(1, (cc_freqs.size() + slots_per_system - 1) / slots_per_system);
    if (copies > 1 && !user_wants_copies(job.messages))
        return;

    auto sites = ticked(selection.sites);
    // The first ticked site decides for the whole system.
    const bool rebanded = selection.system.is_type(u"MOTOROLA") && !sites.empty() && sites.front().rebanded;
    for (qsizetype copy = 0; copy < copies; ++copy) {
        const auto trunk_sysnr = create_data500(job, rebanded, target);
        // Copies made before the numbers ran out stay in the tables, and are counted below.
        if (!trunk_sysnr)
            break;
        // Each copy takes the next 32 channels, and the last one what remains: 40 channels are
        // split into 32 and 8.
        create_site500(selection, cc_freqs.mid(copy * slots_per_system, slots_per_system),
                       target.site_freq_table[*trunk_sysnr]);
    }
    target.count_objects();
}

void create_site500_backup(const ImportSelection& selection, int site_chan_count, SiteSlots& site)
{
    // For systems that go by LCN the slot is fixed by the row, so the starting count is not used.
    if (selection.system.uses_lcn())
        return place_by_lcn(selection, site);

    const bool control_only = control_channels_only(selection);
    for (const auto& row : ticked(selection.site_frequencies)) {
        const QString frequency = format_frequency(row.frequency);
        const bool wanted = selection.options.all_control || is_wanted_control(row, selection.options);
        // Rows without a frequency never count as present, so several of them can each take a
        // slot.
        const bool present = frequency != no_frequency && site.values().contains(frequency);
        if (control_only && (!wanted || present))
            continue;
        // Moves on at least one slot, then past those that already hold a frequency: from 4, with
        // slot 5 taken and 6 free, it stops at 6. The count is a copy, so the caller's stays as it
        // was.
        do
            ++site_chan_count;
        while (leading_number(site.value(site_chan_count)) != 0);
        if (site_chan_count > slots_per_system)
            break;
        site[site_chan_count] = frequency;
    }
}

} // namespace qav::convert
