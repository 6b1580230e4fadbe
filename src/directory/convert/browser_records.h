#pragma once

#include "directory/convert/groups.h"
#include "directory/convert/job.h"
#include "directory/convert/site_frequencies.h"

// The records of models 245 and 396. Each is one line of comma-separated fields, without quoting.
namespace qav::convert {

/// What both models call a kind of trunked system.
struct SystemKind {
    const char* name;
    const char* type_code;
    const char* tail245; ///< the end of model 245's system record
};

const SystemKind& system_kind(const TrunkInfo& system);

enum class SiteBand { standard_wide, custom, splinter, standard_narrow };

/// The "MCP" record of a site, which is the same for both models; nothing if the site needs none.
std::optional<QString> band_plan_record(const TrunkInfo& system, const ListedSite& site, bool rebanded);

/// All that the two models differ in.
class BrowserRecords {
public:
    struct Limits {
        int groups; ///< of one system
        Groups::Overflow overflow;
        std::optional<int> talkgroups; ///< of one import
    };

    virtual ~BrowserRecords() = default;

    virtual Limits limits() const = 0;

    virtual QString conventional_system(const ImportOptions& options, int number) const = 0;
    virtual QString conventional_group(const QString& name, std::optional<Position> position) const = 0;
    virtual QString frequency(const ListedFrequency& row, const ImportOptions& options) const = 0;
    /// If not, all frequencies hang below the first group.
    virtual bool files_by_group(const ImportOptions& options) const = 0;

    virtual QString trunk_system(const ImportSelection& selection) const = 0;
    /// Nothing if the model's systems have no nodes for trunk settings and quick groups.
    virtual std::optional<QString> trunk_settings(const ImportSelection& selection) const = 0;
    virtual QString talkgroup_group(const QString& name, std::optional<Position> position) const = 0;
    virtual QString talkgroup(const QString& id, const ListedTalkgroup& row,
                              const ImportOptions& options) const = 0;

    /// `index` is into the selection's sites.
    virtual QString site(const Job& job, int index, SiteBand band) const = 0;
    /// `lcn` is given for systems that go by it.
    virtual QString site_frequency(const QString& frequency, int number, std::optional<int> lcn,
                                   bool control_mode) const = 0;
};

const BrowserRecords& records245();
const BrowserRecords& records396();

} // namespace qav::convert
