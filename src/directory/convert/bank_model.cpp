/*
 * Writes the ticked rows of an import into scanner banks. Models with grids get their frequencies,
 * sites and trunk settings in the banks of a BankTarget; maak_detemp83 and maak_detemp433 write
 * straight into the channels of the programming. The chosen bank comes from the import options,
 * and with one out of range no channel or grid row is written. The options are changed along the
 * way, for instance the start channel. Bank names are kept in the programming and copied to the
 * target at the end.
 */
#include "directory/convert/bank_model.h"

#include "directory/convert/names.h"
#include "directory/window/import/conventional.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "tables/codes.h"

#include <QSet>

namespace qav::convert {
namespace {

// These follow the headings in BankTarget's constructor. The tag is second in the talkgroup grid
// too, so tag_column serves both.
constexpr int frequency_column = 1;
constexpr int tag_column = 2;
constexpr int trunk_column = 3;

constexpr int talkgroup_rows = 150;
constexpr int site_rows = 50;
constexpr int channels_of_model83 = 20;

bool is_bank(int bank)
{
    // -1 serves as "no bank"; maak_detemp83 leaves it behind.
    return bank >= 0 && bank < numbanks;
}

void banknames96(const Job& job, BankTarget& target)
{
    ImportOptions& options = job.selection.options;
    // Returns before apply_bnames as well, so the target's names stay as they are.
    if (options.naming == BankNaming::unchanged)
        return;
    if (options.naming == BankNaming::directory_name)
        fit_directory_name(options);
    if (is_bank(options.bank))
        banknames250(options, job.programming);
    // Copies the names of all banks, and does so even if the chosen bank is out of range.
    target.apply_bnames(job.programming);
}

// Conventional frequencies

void write_mode_and_tone(const ListedFrequency& frequency, const TargetSettings& model, TextGrid& grid,
                         int row)
{
    constexpr QStringView am_mode = u"3";
    // Written before the tone, because a model with mode words replaces it below: "FM" then
    // becomes "CTCSS" or "DCS" in a grid with a PL/DPL column.
    grid.set(row, "Mode", frequency.mode == am_mode && model.am_allowed ? "AM" : "FM");

    const QString tone = tone_number(frequency.tone);
    const bool ctcss = is_ctcss_tone(tone);
    // Without a known tone the tone columns keep what they held.
    if (!ctcss && !is_dcs_code(tone))
        return;
    const bool mode_word = ctcss ? model.ctcss_mode_word : model.dcs_mode_word;

    // Some models have one column for either kind of tone, others a column for each.
    if (grid.column("PL/DPL") != 0) {
        grid.set(row, "PL/DPL", tone);
        if (mode_word)
            grid.set(row, "Mode", ctcss ? "CTCSS" : "DCS");
    }
    // Here the value goes into the column of its kind, and "Tone" names that kind.
    if (grid.column("Tone") != 0 && grid.column("TSQL") != 0) {
        const QString kind = ctcss ? "TSQL" : "DTCS";
        grid.set(row, kind, tone);
        if (mode_word)
            grid.set(row, "Tone", kind);
    }
}

void fill_free_rows(const Job& job, TextGrid& grid, int row)
{
    // Row 0 is not a channel, so a grid of n rows ends at n - 1.
    const int last_row = std::min(job.model.bank_chans, grid.rows() - 1);
    for (const auto& frequency : ticked(job.selection.frequencies)) {
        // `row` is the last row looked at, and the search goes on from there for each frequency.
        // From 4, with rows 5 and 6 taken, the first one lands in row 7. The limit is tested
        // before the cell is read. Once the bank is full, the remaining frequencies are dropped
        // without a message.
        do
            ++row;
        while (row <= last_row && leading_number(grid.cell(row, frequency_column)) != 0);
        if (row > last_row)
            break;
        grid.cell(row, frequency_column) = frequency.frequency;
        grid.cell(row, tag_column) = frequency_tag(frequency, job.selection.options);
        write_mode_and_tone(frequency, job.model, grid, row);
    }
}

/// Models 83 and 95 name a channel after its description, whatever the options say.
void write_channel(const ListedFrequency& frequency, ImportOptions options, Channel& channel)
{
    // The options are a copy, so the user's choices stay as they were.
    options.use_alpha_tag = options.upper_case = false;
    channel[Field::frequency] = frequency.frequency;
    channel[Field::tag] = frequency_tag(frequency, options);
}

// Site frequencies

/// Puts site frequencies into a grid, row after row, and keeps clear of those that were there already.
class SiteRows {
public:
    SiteRows(const Job& job, TextGrid& grid, int last_row)
        : grid_(grid), last_row_(last_row),
          allow_repeats_(job.selection.options.dav96 && job.model.modelnumber == 96)
    {
    }

    /// Whether the grid holds the frequency and is not to get it again. If so, `next_row` will not give its
    /// row.
    bool keep_if_present(const QString& frequency)
    {
        // Nothing is ever marked as kept then, and next_row hands out every row in turn.
        if (allow_repeats_)
            return false;
        for (int row = 1; row < grid_.rows(); ++row) {
            if (grid_.cell(row, frequency_column) == frequency) {
                // Only frequencies asked about so far are protected. If an earlier one has
                // overwritten the row of a later one, the later one is no longer found here and
                // gets a new row.
                kept_.insert(frequency);
                return true;
            }
        }
        return false;
    }

    /// Counts a frequency that does not go into the next row. Gives whether it is within the limit.
    bool count() { return ++site_chan_count_ <= last_row_; }

    std::optional<int> next_row()
    {
        // Rows that are skipped count towards the limit too: if row 2 is kept, the calls give 1,
        // 3, 4. Rows with frequencies that are not kept are handed out and overwritten.
        while (count() && grid_.has_row(site_chan_count_))
            if (!kept_.contains(grid_.cell(site_chan_count_, frequency_column)))
                return site_chan_count_;
        return std::nullopt;
    }

    void write(int row, const QString& frequency, const QString& tag, const QString& type)
    {
        // A row derived from an LCN comes from the directory's data and may lie outside the grid.
        if (!grid_.has_row(row))
            return;
        grid_.cell(row, frequency_column) = frequency;
        grid_.cell(row, tag_column) = tag.left(TargetSettings::tag_len_limit);
        grid_.cell(row, trunk_column) = type;
    }

private:
    TextGrid& grid_;
    int last_row_;
    bool allow_repeats_;
    int site_chan_count_ = 0;
    QSet<QString> kept_;
};

void write_all_frequencies(const Job& job, TargetBank& bank)
{
    const ImportSelection& selection = job.selection;
    SiteRows rows(job, bank.convgrid, site_rows - 1);
    for (const auto& listed : ticked(selection.site_frequencies)) {
        if (rows.keep_if_present(listed.frequency)) {
            // A kept frequency uses up a place: if the first one listed is kept, the next goes no
            // higher than row 2.
            rows.count();
        } else if (selection.system.uses_lcn()) {
            // The LCN fixes the row, LCN 1 going to row 2, so the count serves here just to limit
            // how many are written.
            if (rows.count())
                rows.write(listed.lcn + 1, listed.frequency, job.model.trunk_tag,
                           selection.system.type.toUpper());
        } else if (const auto row = rows.next_row()) {
            rows.write(*row, listed.frequency, selection.system_name, "MOT");
        }
    }
}

void write_control_channels(const Job& job, TargetBank& bank)
{
    const ImportSelection& selection = job.selection;
    const bool all = selection.options.all_control;
    SiteRows rows(job, bank.convgrid, site_rows);
    for (const auto& listed : ticked(selection.site_frequencies)) {
        // With all_control nothing is filtered or checked for presence, so the ticked frequencies
        // overwrite the rows from the first on. Otherwise a frequency already in the grid keeps
        // its row and, unlike in write_all_frequencies, is not counted by itself.
        if (!all && (!is_wanted_control(listed, selection.options) || rows.keep_if_present(listed.frequency)))
            continue;
        if (const auto row = rows.next_row()) {
            rows.write(*row, listed.frequency, all ? job.model.trunk_tag : selection.system_name, "MOT");
            bank.control_channels = true;
        }
    }
}

// Trunk settings

void write_type_and_fleet_map(const TrunkInfo& system, TargetBank& bank)
{
    // Stays for every type that is neither LTR nor EDACS.
    bank.type = BankType::motorola;
    if (system.is_type(u"LTR"))
        bank.type = BankType::ltr;
    if (system.is_type(u"EDACS")) {
        bank.type = BankType::edacs;
        // A start value that write_talkgroups replaces with the user's choice as soon as one
        // talkgroup is ticked.
        bank.afs = true;
    }
    bank.fleet_map = fleet_map_of(system);
}

void write_band_plan(const ImportSelection& selection, TargetBank& bank)
{
    const TrunkInfo& system = selection.system;
    // Entries of the bank beyond this number keep their old contents.
    const int entries = std::min(int(system.band_plan.size()), used_band_plan_entries);
    for (int k = 0; k < entries; ++k) {
        const auto [base, spacing, offset] = system.band_plan_entry(k);
        bank.band_plan.at(k) = {base, offset, step_index(spacing)};
        bank.reband_table.at(k) = band_segment(system, k);
    }

    // The buttons tell no plan, one entry and several apart.
    bank.opt_9600 = std::min(entries, 2);
    bank.opt_3600 = entries == 0 ? 0 : bank.opt_9600 + 1;
    bank.opt_splint = 0;
    // Has to follow the general case, since it overrides two of the buttons and works on the
    // reband table after the loop has filled it.
    if (selection.site_rebanded() && system.is_type(u"MOTOROLA")) {
        bank.opt_3600 = 3;
        bank.opt_splint = 2;
        load_reband(bank.reband_table);
    }
}

void write_talkgroups(const Job& job, TargetBank& bank)
{
    const ImportSelection& selection = job.selection;
    int row = 0;
    for (const auto& talkgroup : ticked(selection.talkgroups)) {
        // Rows start at 1. When the grid is full, the talkgroups written so far stay.
        if (!bank.trunkgrid.has_row(++row))
            return job.messages.tell("TG Limit reached");
        QString id = talkgroup_id(talkgroup, selection.system);
        if (selection.system.is_type(u"EDACS")) {
            bank.afs = selection.options.edacs_to_afs;
            // Without AFS the id is reduced to its leading number.
            id = bank.afs ? afs_form(id) : number_text(leading_number(id));
        }
        bank.trunkgrid.cell(row, 1) = id;
        bank.trunkgrid.cell(row, tag_column) = compact_talkgroup_tag(talkgroup, selection.options);
    }
}

} // namespace

int step_index(const QString& spacing)
{
    // The position in bank_steps is the index. A spacing that is not among them gives -1, which
    // write_band_plan stores as it is.
    const auto found = std::ranges::find(bank_steps, leading_number(spacing));
    return found == std::end(bank_steps) ? -1 : int(found - bank_steps);
}

BankTarget::BankTarget(const TargetSettings& model)
    : banks(numbanks,
            {.convgrid = TextGrid({"Frequency", "Tag", "Trunk", "Mode", "PL/DPL"}, model.bank_chans),
             .trunkgrid = TextGrid({"ID", "Tag"}, talkgroup_rows)})
{
}

TargetBank* BankTarget::find(int bank)
{
    return is_bank(bank) ? &banks.at(bank) : nullptr;
}

void BankTarget::apply_bnames(const Programming& programming)
{
    for (int bank = 0; bank < numbanks; ++bank)
        banks.at(bank).name = programming.bank_names[bank];
}

void maak_detemp(const Job& job, BankTarget& target)
{
    ImportOptions& options = job.selection.options;
    const bool negative = leading_number(options.start_channel) < 0;
    // Reduces a channel number to its place within a bank: with 50 channels to a bank, 120 becomes
    // 20, and row 21 is the first one tried. bank_chans must not be 0.
    const int start =
        (negative ? job.model.first_chan : leading_int(options.start_channel)) % job.model.bank_chans;
    options.start_channel = QString::number(start);

    if (TargetBank* bank = target.find(options.bank)) {
        fill_free_rows(job, bank->convgrid, start);
        target.visible_bank = options.bank;
    }
    banknames96(job, target);
}

void create_site96(const Job& job, BankTarget& target)
{
    TargetBank* bank = target.find(job.selection.options.bank);
    if (!bank)
        return;
    if (control_channels_only(job.selection))
        write_control_channels(job, *bank);
    else
        write_all_frequencies(job, *bank);
}

void create_data96(const Job& job, BankTarget& target)
{
    const ImportSelection& selection = job.selection;
    // Refused before anything is written, so neither the bank nor its name changes.
    if (job.model.modelnumber == 96 && selection.system.is_type(u"LTR"))
        return job.messages.tell("Scanner does not support this system type");

    if (TargetBank* bank = target.find(selection.options.bank)) {
        write_type_and_fleet_map(selection.system, *bank);
        write_band_plan(selection, *bank);
        write_talkgroups(job, *bank);
    }
    banknames96(job, target);
}

void maak_detemp83(const Job& job)
{
    ImportOptions& options = job.selection.options;
    fit_directory_name(options);
    // The choice is used up, so another run without a new one writes nothing.
    const int bank = std::exchange(options.bank, -1);
    if (!is_bank(bank))
        return;
    int number = 0;
    // Channels count from 1 and are overwritten whether in use or not. Ticked frequencies after
    // the twentieth are left out.
    for (const auto& frequency : ticked(job.selection.frequencies) | std::views::take(channels_of_model83))
        write_channel(frequency, options, job.programming.channels[bank][++number]);
}

void maak_detemp433(const Job& job, BankTarget& target)
{
    ImportOptions& options = job.selection.options;
    fit_directory_name(options);
    if (options.start_channel.isEmpty())
        options.start_channel = "1";

    if (is_bank(options.bank)) {
        Bank& bank = job.programming.channels[options.bank];
        // `number` is the last channel dealt with, hence one less than the start: "1" gives 0, and
        // a start beyond the bank gives chans_per_bank.
        int number = std::clamp(leading_int(options.start_channel), 1, chans_per_bank + 1) - 1;
        for (const auto& frequency : ticked(job.selection.frequencies)) {
            number = next_free_channel(bank, number);
            if (number > chans_per_bank)
                break;
            write_channel(frequency, options, bank[number]);
            // The result is used untested, so the step table must contain "Auto".
            bank[number][Field::step] = *step_code(u"Auto");
        }
        banknames250(options, job.programming);
    }
    // Done whatever the naming option says, unlike in banknames96.
    target.apply_bnames(job.programming);
}

} // namespace qav::convert
