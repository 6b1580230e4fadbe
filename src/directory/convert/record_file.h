#pragma once

#include "platform/result.h"

#include <QStringList>

#include <vector>

// The file in which models 230, 330 and 996 get the talkgroups or frequencies of one system: a line with
// the capacity of each group, a line with the count of each, and one "CHN" record for each item.
namespace qav::convert {

constexpr int groups_per_system = 20;

struct TalkgroupRecord {
    QString id;
    QString tag;
    QString description;
};

struct FrequencyRecord {
    QString frequency;
    QString tag;
    QString tone;
    QString mode;
    QString name;
};

/// The sub-model decides where a record's fields stand. One without a layout gets a makeshift record.
bool has_record_layout(int modelnumber2);

/// `counts` are those of the groups in use, in order.
QStringList trunk_file_lines(int modelnumber2, const std::vector<int>& counts,
                             const std::vector<TalkgroupRecord>& records);
QStringList conventional_file_lines(int modelnumber2, const std::vector<int>& counts,
                                    const std::vector<FrequencyRecord>& records);

/// Replaces temp/temp<slot>.txt below the folder, which must exist.
Status write_record_file(const QString& folder, int slot, const QStringList& lines);

} // namespace qav::convert
