#pragma once

#include <QStringList>

namespace qav {

enum class TalkgroupKey { id, tag };

/// A talkgroup as the editor's grid holds it.
struct TalkgroupLine {
    QString id;
    QString tag;
    QString record;
    QString beep_alert;
};
using TalkgroupLines = QList<TalkgroupLine>;

/// Lines with equal keys keep their order. An ascending sort puts the lines without an ID last.
TalkgroupLines sorted_lines(TalkgroupLines lines, TalkgroupKey key, Qt::SortOrder order);

} // namespace qav
