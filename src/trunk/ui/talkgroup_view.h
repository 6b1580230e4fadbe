#pragma once

#include "platform/ui/grid_view.h"
#include "startup/settings.h"
#include "trunk/talkgroup_sheet.h"

namespace qav {

/// The talkgroup grid. It shows the IDs and tags; only Tab reaches the flags and the scan list's name.
class TalkgroupView final : public GridView {
    Q_OBJECT

public:
    TalkgroupView(TalkgroupSheet& sheet, const Settings& settings);

signals:
    /// Enter on the scan list's name, or a double click beside the columns, where that name lies hidden.
    void list_names_requested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool take_key(const QKeyEvent& key);

    TalkgroupSheet& sheet_;
};

} // namespace qav
