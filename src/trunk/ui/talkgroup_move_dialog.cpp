/*
 * Lists and rearranges talkgroups through the shared dialog base: both overrides read the option
 * buttons anew on each call and hand the resulting scope to the trunk functions.
 */
#include "trunk/ui/talkgroup_move_dialog.h"

#include <QButtonGroup>

namespace qav {

TalkgroupMoveDialog::TalkgroupMoveDialog(Programming& programming, int edit_bank, QWidget* parent)
    : RearrangeDialog("editrunk", "Edit Trunk ID's", parent), programming_(programming),
      edit_bank_(edit_bank), kind_(add_scope({{"ids_option", "ID's"}, {"lists_option", "Lists"}})),
      banks_(add_scope({{"active_bank_option", "Active Bank"}, {"all_banks_option", "All Banks"}}))
{
    start();
}

QStringList TalkgroupMoveDialog::entries() const
{
    return talkgroup_entries(programming_, scope());
}

bool TalkgroupMoveDialog::carry_out(Rearrangement how, int from, int to)
{
    rearrange_talkgroups(programming_, scope(), how, from, to);
    return true;
}

TalkgroupScope TalkgroupMoveDialog::scope() const
{
    // Id 1 stands for "Lists" and for "All Banks"; another id, or Qt's -1 for no checked button,
    // means IDs and the active bank.
    return {.lists = kind_->checkedId() == 1, .all_banks = banks_->checkedId() == 1, .edit_bank = edit_bank_};
}

} // namespace qav
