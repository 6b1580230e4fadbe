#pragma once

#include "platform/ui/rearrange_dialog.h"
#include "trunk/talkgroup_moves.h"

namespace qav {

/// Copies, moves or swaps single talkgroups or whole scan lists.
class TalkgroupMoveDialog final : public RearrangeDialog {
public:
    TalkgroupMoveDialog(Programming& programming, int edit_bank, QWidget* parent = nullptr);

private:
    QStringList entries() const override;
    bool carry_out(Rearrangement how, int from, int to) override;

    TalkgroupScope scope() const;

    Programming& programming_;
    int edit_bank_;
    QButtonGroup* kind_;
    QButtonGroup* banks_;
};

} // namespace qav
