#pragma once

#include "directory/window/selection.h"

// Which site frequencies go to models 230, 245, 330, 396 and 996. The other models go by
// `control_channels_only`, which weighs the options differently.
namespace qav::convert {

/// In the table's form, "0851.0125".
constexpr QStringView no_frequency = u"0000.0000";

struct PickedFrequency {
    QString frequency; ///< "0851.0125"
    int lcn = 0;
};

struct PickedFrequencies {
    bool control_mode = false; ///< the options for control channels applied
    std::vector<PickedFrequency> frequencies;
};

/// From the ticked frequencies of the site with this index, or of all sites: at most 100 in control mode,
/// else 99.
PickedFrequencies pick_site_frequencies(const ImportSelection& selection, std::optional<int> site = {});

/// The indices of the ticked sites.
std::vector<int> ticked_sites(const ImportSelection& selection);

} // namespace qav::convert
