#pragma once

#include "directory/window/import_options.h"
#include "tables/trunk_tables.h"

#include <optional>
#include <ranges>
#include <vector>

// What the import window lists and the user has ticked: all that a conversion reads. Every list is in the
// order of the directory's answers.
namespace qav {

enum class BrowseType { trunk_systems, conventional, agencies, nationwide };

/// Degrees, and the range around them. All 0 where the directory gives none.
struct Position {
    double lat = 0;
    double lon = 0;
    double range = 0;

    bool operator==(const Position&) const = default;
};

/// The directory's texts, which need not be numbers.
struct BandPlanEntry {
    QString base;    ///< MHz
    QString spacing; ///< kHz
    QString offset;  ///< the number of the first channel

    bool operator==(const BandPlanEntry&) const = default;
};

enum class Band { none, vhf, uhf };

/// The trunked system as a whole.
struct TrunkInfo {
    int selected_sid = 0;
    QString type;   ///< "Motorola"
    QString flavor; ///< "Type II Smartnet"
    QString voice;
    int flavor_id = 0;
    QString last_updated;
    std::vector<BandPlanEntry> band_plan;
    /// Size codes "0".."14"; empty without a fleet map, and for a block of unknown size.
    Table<QString, fleet_map_blocks> fleet_map;

    /// Letter case does not matter to these two.
    bool is_type(QStringView name) const { return type.compare(name, Qt::CaseInsensitive) == 0; }
    bool is_flavor(QStringView name) const { return flavor.compare(name, Qt::CaseInsensitive) == 0; }
    /// EDACS and LTR: each frequency must lie in the channel of its logical channel number.
    bool uses_lcn() const { return is_type(u"EDACS") || is_type(u"LTR"); }

    /// Goes by the first base; a system at 800 MHz or above has none.
    Band band() const;
    /// Empty texts if the plan has no such entry.
    BandPlanEntry band_plan_entry(int index) const;
};

struct ListedSite {
    QString description;
    bool rebanded = false;
    bool splinter = false;
    Position position;
    QString county_id;
    std::vector<BandPlanEntry> band_plan;
    bool checked = false;
};

struct ListedSiteFrequency {
    int site = 0;      ///< index into `ImportSelection::sites`
    QString frequency; ///< MHz in the shortest form, "851.0125"
    int lcn = 0;
    QString use; ///< the directory's use code
    bool checked = false;

    bool is_primary_control() const { return use == u"d"; }
    bool is_alternate_control() const { return use == u"a"; }
    bool is_control() const { return is_primary_control() || is_alternate_control(); }
};

struct ListedCategory {
    QString name; ///< as received, commas included
    bool checked = false;
};

struct ListedTalkgroup {
    int decimal = 0; ///< 0 if it has only a subfleet text
    QString description;
    QString alpha;
    QString group; ///< the category's name, with ";" for ","
    QString subfleet;
    int tag = 0; ///< its first service tag; 0 for none
    QString mode;
    Position position; ///< the category's
    bool checked = false;
};

/// A conventional frequency.
struct ListedFrequency {
    QString frequency; ///< MHz in the shortest form, "154.43"
    QString description;
    QString alpha;
    QString tone;        ///< without blanks around it: "136.5 PL", "023 DPL", "293 NAC", "CSQ"
    QString group;       ///< the same for all frequencies of a subcategory
    int tag = 0;         ///< its first service tag; 0 for none
    QString subcategory; ///< its name, with ";" for ","
    QString mode;        ///< the directory's mode number
    Position position;   ///< the subcategory's
    bool checked = false;
};

struct ImportSelection {
    BrowseType browse_type = BrowseType::trunk_systems;
    /// The text of the system box: "Metro Radio / Motorola", or an agency's name.
    QString system_name;
    QString county_name;
    /// Nothing until a county is chosen. Where the directory gives a range of 0, it is 25.
    std::optional<Position> county_position;

    TrunkInfo system;
    std::vector<ListedSite> sites;
    std::vector<ListedSiteFrequency> site_frequencies;
    std::vector<ListedCategory> categories;
    std::vector<ListedTalkgroup> talkgroups;

    std::vector<ListedFrequency> frequencies;

    ImportOptions options;

    bool is_trunk() const { return browse_type == BrowseType::trunk_systems; }
    /// Whether any site is rebanded, ticked or not.
    bool site_rebanded() const;
};

/// The ticked rows of a list: `for (const auto& site : ticked(selection.sites))`.
template <class Row>
auto ticked(const std::vector<Row>& rows)
{
    return rows | std::views::filter(&Row::checked);
}

template <class Row>
int count_checked(const std::vector<Row>& rows)
{
    return int(std::ranges::count_if(rows, &Row::checked));
}

/// "40.5,-75.25,10"
QString position_text(const Position& position);

} // namespace qav
