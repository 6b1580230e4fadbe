#pragma once

#include "directory/convert/job.h"
#include "directory/convert/node_tree.h"

#include <QMap>

// Models 230, 330 and 996. A system lives in a slot, and is delivered in three places: as nodes of a tree,
// as numbered fields, and as a record file with its talkgroups or frequencies.
namespace qav::convert {

struct TargetSite {
    Fields site_settings;
    QString site_bandplan;
    Fields site_plan_defaults;
    QStringList frequencies; ///< eight digits each, and a tail with the LCN or without
};

struct SiteRow {
    QString frequency;
    QString lcn; ///< "005"; empty for a system that does not go by it

    bool operator==(const SiteRow&) const = default;
};

struct TargetSystem {
    Fields sys_settings;
    Fields sys_trunk;
    QMap<int, Fields> sys_groups;         ///< 1..20
    std::vector<SiteRow> site_freq_table; ///< models 230 and 330, which know no sites
    std::vector<TargetSite> sites;        ///< model 996; site 1 is the first
};

struct SystemTreeTarget {
    NodeTree tree;
    QMap<int, TargetSystem> systems; ///< by slot
};

/// The ticked conventional frequencies, group by group.
void maak_detemp330(const Job& job, int slot, SystemTreeTarget& target);

/// The trunked system and its ticked talkgroups.
void create_data330(const Job& job, int slot, SystemTreeTarget& target);

/// Models 230 and 330: the ticked frequencies of all sites, in place of those that the system had.
void create_site330s(const Job& job, int slot, SystemTreeTarget& target);

/// Model 996: adds the site with this index, if the system has room for another.
void create_site330(const Job& job, int slot, int site, SystemTreeTarget& target);

} // namespace qav::convert
