#pragma once

#include "directory/convert/job.h"
#include "directory/convert/node_tree.h"

#include <QMap>

#include <set>

// Models 245 and 396, whose programs keep everything as a tree of records. Each import makes a new system.
namespace qav::convert {

struct BrowserTarget {
    /// The lowest free system number; 0 if there is none up to the limit.
    int new_system_nr(int limit) const;
    /// Brings `browser` up to date.
    void create_browser_tree() { browser = tv_data.descendants(); }

    NodeTree tv_data;    ///< the text of each node is one record
    QStringList browser; ///< the keys of the nodes on show, from top to bottom
    std::set<int> sys_in_use;
    QMap<int, Fields> sys_settings; ///< by system number
};

/// The ticked conventional frequencies, with a group for each subcategory.
void maak_detemp245(const Job& job, BrowserTarget& target);
void maak_detemp396(const Job& job, BrowserTarget& target);

/// The trunked system with its ticked talkgroups, a group for each category. Gives the system's number;
/// nothing, after a message, if there can be no new system.
std::optional<int> create_data245(const Job& job, BrowserTarget& target);
std::optional<int> create_data396(const Job& job, BrowserTarget& target);

/// Adds the site with this index to a system, with its band plan and its ticked frequencies.
void create_site245(const Job& job, int cur_sysnr, int site, BrowserTarget& target);
void create_site396(const Job& job, int cur_sysnr, int site, BrowserTarget& target);

} // namespace qav::convert
