#pragma once

#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"
#include "tables/document.h"
#include "tablewin/ui/command_bars.h"

#include <QMainWindow>

namespace qav {

/// The channel table. It runs the commands that work on the sheet; those that open another window or a file
/// get their handlers from outside.
class MainWindow final : public QMainWindow {
public:
    /// How the bank tabs are captioned, which depends on the command that last set the names.
    enum class TabCaptions {
        lettered,            ///< "A: name"; the dummy bank's tab is left as it is
        lettered_with_dummy, ///< and "D: name" for the dummy bank
        numbered,            ///< "1: name"
    };

    /// `programming` is the document's: the grid is the one writer that does not go through its door.
    MainWindow(Document& document, Programming& programming, Settings& settings, RunState& run_state,
               Platform& platform);

    void on(Command command, std::function<void()> handler) { bars_.on(command, std::move(handler)); }
    CommandBars& bars() { return bars_; }

    /// 0..10
    int cur_bank() const;
    void set_tab_captions(TabCaptions captions);
    /// Follows the settings for the grid's looks.
    void apply_settings();
    Status write_tab_widths() const;

    /// Asked when the user closes the window.
    std::function<bool()> may_close;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_toolbars(bool shown);

    Settings& settings_;
    CommandBars bars_{*this};
};

} // namespace qav
