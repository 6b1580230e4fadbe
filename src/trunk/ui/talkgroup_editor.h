#pragma once

#include "platform/ui/dialog.h"
#include "startup/settings.h"
#include "trunk/talkgroup_sheet.h"
#include "trunk/ui/manage_banks.h"
#include "trunk/ui/talkgroup_entry_panel.h"
#include "trunk/ui/talkgroup_view.h"

class QLabel;
class QMenu;
class QTabBar;
class QToolBar;

namespace qav {

/// Edits the talkgroups of the ten banks. They reach the tables on Ok, and before either copy/move/swap
/// dialog; Cancel drops what was edited since.
class TalkgroupEditor final : public Dialog {
public:
    TalkgroupEditor(Programming& programming, const Settings& settings, Messages& messages, int cur_bank,
                    ManageBanks manage_banks, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void add_edit_commands(QMenu& menu, QToolBar& bar);
    void add_line_commands(QToolBar& bar);
    void add_sort_commands(QToolBar& bar);
    QLayout* help_lines();
    QLayout* buttons(const ManageBanks& manage_banks);
    void restore_height();

    /// Brings all around the grid up to date.
    void show_bank();
    /// Runs a dialog that works on the tables themselves.
    void with_tables(const std::function<void()>& dialog);
    void edit_list_names();
    void replace_in_tags();

    Programming& programming_;
    const Settings& settings_;
    Messages& messages_;
    TalkgroupSheet sheet_;
    QTabBar* tabs_;
    QLabel* type_label_;
    QLabel* format_label_;
    QAction* undo_action_ = nullptr;
    // Members rather than mere children, because they look at the sheet for as long as they live.
    TalkgroupView view_{sheet_, settings_};
    TalkgroupEntryPanel entry_panel_{sheet_};
};

} // namespace qav
