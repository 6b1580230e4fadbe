#pragma once

#include "directory/convert/job.h"
#include "directory/convert/motorola.h"
#include "directory/convert/text_grid.h"

// The models whose memory is divided into banks: model 96 and its kin, which have grids of their own, and
// models 83 and 95, which use our channel table. Without a chosen bank nothing is written.
namespace qav::convert {

enum class BankType { conventional, motorola, edacs, ltr };

/// The spacings that a band-plan entry can have, in kHz.
inline constexpr double bank_steps[] = {5, 6.25, 7.5, 10, 12.5, 15, 18.75, 20, 25, 30, 50};

/// The place of a spacing in `bank_steps`, or -1.
int step_index(const QString& spacing);

struct BankPlanEntry {
    QString base;
    QString offset;
    int step = -1; ///< see `step_index`

    bool operator==(const BankPlanEntry&) const = default;
};

struct TargetBank {
    QString name;
    /// Columns 1 to 3 are the frequency, the tag and the trunk type; the others are found by title.
    TextGrid convgrid;
    TextGrid trunkgrid; ///< talkgroup ID and tag

    BankType type = BankType::conventional;
    bool afs = false; ///< EDACS IDs are in AFS form
    bool control_channels = false;
    std::array<int, fleet_map_blocks> fleet_map{};
    std::array<BankPlanEntry, used_band_plan_entries> band_plan;
    BandSegments reband_table;
    // Which button of each option group is chosen
    int opt_3600 = 0;
    int opt_9600 = 0;
    int opt_splint = 0;
};

struct BankTarget {
    explicit BankTarget(const TargetSettings& model);

    /// Null for a number that is no bank's.
    TargetBank* find(int bank);
    void apply_bnames(const Programming& programming);

    std::vector<TargetBank> banks;
    int visible_bank = 0;
};

/// The ticked conventional frequencies into the free rows after the start channel.
void maak_detemp(const Job& job, BankTarget& target);

/// The ticked site frequencies into the first rows, or into the rows of their logical channel numbers.
void create_site96(const Job& job, BankTarget& target);

/// The bank's trunk settings, ticked talkgroups and name.
void create_data96(const Job& job, BankTarget& target);

/// Model 83: overwrites channels 1 to 20, and leaves no bank chosen.
void maak_detemp83(const Job& job);

/// Model 95: fills the free channels from the start channel on.
void maak_detemp433(const Job& job, BankTarget& target);

} // namespace qav::convert
