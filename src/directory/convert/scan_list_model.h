#pragma once

#include "directory/convert/job.h"
#include "directory/convert/motorola.h"
#include "directory/convert/text_grid.h"

#include <QMap>

#include <set>

// Model 0, which has no banks: systems, talkgroups and frequencies are rows of three grids, and each row
// names the scan lists that it belongs to.
namespace qav::convert {

/// A trunked system's frequencies by slot or by logical channel number.
using SiteSlots = QMap<int, QString>;

struct ScanList {
    QString name;
    bool enabled = false;
};

struct ScanListTarget {
    ScanListTarget();

    /// The number for one more trunked system; 0 if it would be above the limit.
    int new_system_nr(int limit) const;
    /// Brings `system_choices` up to date.
    void maak_tscombo();
    /// Brings `object_count` up to date.
    void count_objects();

    TextGrid tsgrid;                ///< trunked systems; its columns are found by title
    TextGrid tgrid1;                ///< talkgroups
    TextGrid grid1;                 ///< conventional frequencies
    Table<ScanList, 21> scan_lists; ///< 1..20

    // By system number
    std::set<int> sys_marks; ///< the numbers in use
    QMap<int, BandSegments> reband_table;
    QMap<int, SiteSlots> site_freq_table;

    QStringList system_choices; ///< the systems that a talkgroup can be given to
    int object_count = 0;
};

/// Appends the ticked conventional frequencies.
void maak_detemp500(const Job& job, ScanListTarget& target);

/// Appends the system with its ticked talkgroups. As a system holds 32 frequencies, it offers to make as
/// many copies as the control channels need.
void import_trunk500(const Job& job, ScanListTarget& target);

/// Fills a site from the ticked rows and the options for control channels, where an import takes all
/// control channels. It uses the free slots after `site_chan_count`.
void create_site500_backup(const ImportSelection& selection, int site_chan_count, SiteSlots& site);

} // namespace qav::convert
