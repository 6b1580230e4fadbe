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
    QMap<int, QString> system_types; ///< the type code of each trunked system
};

class BrowserRecords;

/// The ticked conventional frequencies, with a group for each subcategory.
void import_conventional(const Job& job, const BrowserRecords& records, BrowserTarget& target);

/// The trunked system with its ticked talkgroups, a group for each category, and its ticked sites.
void import_trunk(const Job& job, const BrowserRecords& records, BrowserTarget& target);

/// Adds the site with this index to a system, with its band plan and its ticked frequencies.
void create_site(const Job& job, const BrowserRecords& records, int cur_sysnr, int site,
                 BrowserTarget& target);

} // namespace qav::convert
