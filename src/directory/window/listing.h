#pragma once

#include "directory/client/records.h"
#include "directory/window/check_tree.h"
#include "directory/window/selection.h"

#include <QStringList>

namespace qav {

/// What is told of a trunked system beyond its `TrunkInfo`.
struct TrunkDetails {
    DirSysid sysid;
    QString fleet_map; ///< the directory's block letters: "A-B- -2-2-2-2-2"
    Position position;
    int talkgroup_count = 0;
};

/// One trunked system, agency or county: its rows, and the trees in which the user ticks them.
struct Listing {
    ImportSelection rows;
    CheckTree frequency_tree; ///< sites or categories, with their frequencies
    CheckTree talkgroup_tree;
    std::optional<TrunkDetails> details;

    /// The rows with the check marks of their nodes.
    ImportSelection sync_listviews() const;
    /// "3 / 12": the ticked talkgroups or conventional frequencies, and all of them.
    QString count_text() const;
};

// Each lists records that have been fetched, down to the talkgroups or the subcategories' frequencies.
Listing list_trunk_system(const DirectoryData& data);
Listing list_county(const DirectoryData& data);
Listing list_agency(const DirectoryData& data);

/// A description or alpha tag with ";" for "," and apostrophes for double quotes.
QString without_separators(QString text);
/// The same, and without tabs and line breaks.
QString as_one_field(QString text);

} // namespace qav
