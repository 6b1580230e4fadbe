#pragma once

#include "platform/program_folder.h"
#include "platform/result.h"
#include "platform/ui/grid_view.h"
#include "tablewin/cell_values.h"
#include "tablewin/sheet_commands.h"
#include "tablewin/typing.h"

namespace qav {

/// The sheet's grid on the screen: its looks, and what its keys and clicks mean.
class ChannelGrid final : public GridView {
public:
    ChannelGrid(Sheet& sheet, Typing& typing, CellValues& values, SheetCommands& commands);

    void apply_settings();
    void read_widths(const ProgramFolder& folder);
    Status write_widths(const ProgramFolder& folder) const;

protected:
    bool event(QEvent* event) override;

private:
    bool press(const QKeyEvent& key);
    bool press_with_control(int key);
    bool press_in_value_column(const QKeyEvent& key);
    bool press_in_typed_column(const QKeyEvent& key);

    Sheet& sheet_;
    Typing& typing_;
    CellValues& values_;
    SheetCommands& commands_;
};

/// The text of Help > Keyboard Shortcuts.
QString shortcut_list();

} // namespace qav
