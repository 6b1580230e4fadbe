#pragma once

#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"
#include "tables/document.h"
#include "tablewin/ui/bank_tabs.h"
#include "tablewin/ui/channel_grid.h"
#include "tablewin/ui/command_bars.h"
#include "tablewin/ui/edit_bar.h"
#include "tablewin/ui/status_panels.h"

#include <QMainWindow>

namespace qav {

/// The channel table. It runs the commands that work on the sheet; those that open another window or a file
/// get their handlers from outside.
class MainWindow final : public QMainWindow {
public:
    using TabCaptions = BankTabs::Captions;

    /// `programming` is the document's: the grid is the one writer that does not go through its door.
    MainWindow(Document& document, Programming& programming, Settings& settings, RunState& run_state,
               Platform& platform);

    void on(Command command, std::function<void()> handler) { bars_.on(command, std::move(handler)); }
    CommandBars& bars() { return bars_; }
    Sheet& sheet() { return sheet_; }

    /// 0..10
    int cur_bank() const { return sheet_.cur_bank(); }
    void set_tab_captions(TabCaptions captions) { tabs_.set_captions(captions); }
    /// Follows the settings for the grid's looks.
    void apply_settings() { grid_.apply_settings(); }
    Status write_tab_widths() const { return grid_.write_widths(platform_.folder); }

    /// Asked when the user closes the window.
    std::function<bool()> may_close;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void lay_out();
    void show_toolbars(bool shown);
    void follow_with_scanner();

    Settings& settings_;
    const RunState& run_state_;
    Platform& platform_;

    Sheet sheet_;
    Typing typing_{sheet_, run_state_};
    CellValues values_{sheet_};
    SheetCommands commands_{sheet_, platform_.messages};

    // Members rather than mere children, so that they are gone before the sheet that they show.
    CommandBars bars_{*this};
    EditBar edit_bar_{sheet_, typing_, values_};
    BankTabs tabs_{sheet_, bars_.view_menu()};
    ChannelGrid grid_{sheet_, typing_, values_, commands_};
    StatusPanels status_{sheet_};
};

} // namespace qav
