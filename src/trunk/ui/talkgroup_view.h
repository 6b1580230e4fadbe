#pragma once

#include "platform/ui/grid_view.h"
#include "startup/settings.h"
#include "trunk/talkgroup_sheet.h"

namespace qav {

/// The talkgroup grid. It shows the IDs and tags; only Tab reaches the flags and the scan list's name.
class TalkgroupView final : public GridView {
public:
    TalkgroupView(TalkgroupSheet& sheet, const Settings& settings);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace qav
