#include "tablewin/ui/command_bars.h"

#include "platform/ui/icons.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace qav {

/// `{}` is a separator.
struct CommandBars::MenuItem {
    const char* caption = nullptr;
    Command command = Command::none;
    const char* key = nullptr;
    std::vector<MenuItem> submenu;
};

/// `{}` is a separator.
struct CommandBars::ToolButton {
    const char* icon = nullptr;
    const char* tip = nullptr;
    Command command = Command::none;
    const char* name = nullptr; ///< what a screen reader calls a button without a tip
};

CommandBars::CommandBars(QMainWindow& window)
{
    add_menus(window);
    add_toolbars(window);
    window.setContextMenuPolicy(Qt::NoContextMenu); // Qt's own would hide toolbars behind the setting's back
}

void CommandBars::on(Command command, std::function<void()> handler)
{
    handlers_[command] = std::move(handler);
    for (const auto& [owner, action] : actions_)
        if (owner == command)
            action->setEnabled(true);
}

void CommandBars::run(Command command) const
{
    handlers_.at(command)();
}

void CommandBars::show_toolbars(bool shown)
{
    for (QToolBar* toolbar : toolbars_)
        toolbar->setVisible(shown);
    entry(Command::toggle_toolbars).setChecked(shown);
}

void CommandBars::add_menus(QMainWindow& window)
{
    using enum Command;
    const auto menu = [&](const char* title, const std::vector<MenuItem>& items) {
        return fill(window.menuBar()->addMenu(title), items);
    };

    // clang-format off
    menu("&File", {
        {"&New", new_file},
        {},
        {"&Open", open},
        {"&Save", save, "Ctrl+S"},
        {"Save &As", save_as},
        {},
        {.caption = "&Import", .submenu = {
            {"Import ICF File &Advanced...", import_icf},
            {},
            {"Frequencies from MEM File...", import_channels},
            {},
            {"Trunk ID's and Tags from MEM file", import_talkgroups}}},
        {},
        {"Open QAV780 mem file", open_780},
        {},
        {"&Export CSV Data", export_csv},
        {},
        {"&Print...", print},
        {},
        {"&Advanced Data Import", import_text},
        {"Web Frequency &Catcher", frequency_catcher},
        {},
        {"E&xit", exit}});
    menu("&Edit", {
        {"&Undo", undo, "Ctrl+Z"},
        {},
        {"Cu&t", cut, "Ctrl+X"},
        {"&Copy", copy, "Ctrl+C"},
        {"&Paste", paste, "Ctrl+V"},
        {"&Delete                              Del", clear_cells},
        {},
        {"Cut Line(s)", cut_lines},
        {"Copy Line(s)", copy_lines},
        {"Paste Line(s)", paste_lines},
        {},
        {"Copy/Move/Swap Memory &Channels", move_channels},
        {"Copy/Move/Swap Memory &Banks", move_banks},
        {},
        {"Shift Channel Up", shift_up},
        {"Shift Channel Down", shift_down},
        {},
        {"Select &All", select_all, "Ctrl+A"},
        {},
        {"&Find...", find, "Ctrl+F"},
        {"Replace", replace, "Ctrl+R"},
        {},
        {"C&lear Current Bank", clear_bank}});
    view_menu_ = menu("&View", {
        {},
        {"Toolbar", toggle_toolbars},
        {},
        {"Reset Table Width", reset_table_width}});
    menu("&Options", {
        {"&Clear Selected Lines          Shift Del", clear_lines},
        {"&Insert Empty Line", insert_line},
        {"Remove &All Empty Lines", remove_empty_lines},
        {"&Remove Selected Lines  ", remove_lines},
        {},
        {"Clear All &Lockout Channels", clear_lockouts},
        {},
        {"&Fill Down", fill_down, "Ctrl+D"},
        {"Fill Series", fill_series, "Ctrl+T"},
        {},
        {"Show Bank Empty Status", empty_status},
        {},
        {.caption = "Find &Duplicate Channels", .submenu = {
            {"in Current Bank", duplicates_in_bank},
            {"in All Banks", duplicates_in_all},
            {"Including Subtone", duplicates_with_tone}}},
        {"Remove D&uplicate Channels", remove_duplicates},
        {},
        {.caption = "&Sort by Frequency ", .submenu = {
            {"&Ascending", sort_ascending},
            {"&Descending", sort_descending}}},
        {"&Easy Fill", easy_fill},
        {},
        {"Check &Data In Table", check_table},
        {},
        {.caption = "Check Table using &Bandplan", .submenu = {
            {"Current Bank", bandplan_bank},
            {"All Banks", bandplan_all}}},
        {},
        {.caption = "Table Tags Options", .submenu = {
            {"Center Memory Tags", center_tags},
            {"Remove Leading Spaces", trim_tags}}}});
    menu("BC898T", {
        {"&Read Data From Scanner", read_scanner, "F5"},
        {"&Send Data To Scanner", send_scanner, "F6"},
        {},
        {"&Virtual Control", virtual_control, "F12"},
        {},
        {"Direct Tune", direct_tune},
        {},
        {"Priority Channels", priority_channels},
        {},
        {"&Other Options", scanner_options},
        {},
        {"Rs232 &Communication Setup", serial_setup}});
    menu("RadioReference", {
        {"RadioReference Import", directory_import}});
    menu("&Trunk", {
        {"&ID List", talkgroups},
        {"&System Settings", trunk_settings}});
    menu("Sea&rch", {
        {"&Range Editor", search_ranges}});
    menu("&Setup", {
        {"&Bank Tags", bank_tags},
        {},
        {"&Active Banks", active_banks},
        {},
        {"Setup &Default Data", default_data},
        {"&Software Options", software_setup}});
    menu("&Help", {
        {"Read User Manual", manual},
        {},
        {"&Keyboard Shortcuts", shortcuts},
        {},
        {"&About", about}});
    // clang-format on

    entry(toggle_toolbars).setCheckable(true);
    entry(direct_tune).setCheckable(true);
}

void CommandBars::add_toolbars(QMainWindow& window)
{
    using enum Command;
    // clang-format off
    add_toolbar(window, "Main tools", {
        {"exit", "End program", exit},
        {},
        {"open", "Open a file from disk", open},
        {"save", "Save a file", save},
        {},
        {"undo", "Undo", undo},
        {},
        {"cut", "Cut", cut},
        {"copy", "Copy", copy},
        {"paste", "Paste", paste},
        {},
        {"move_channels", "Copy/Move/Swap channels", move_channels},
        {"move_banks", "Copy/Move/Swap Banks", move_banks},
        {},
        {"clear_lines", "Clear selected lines", clear_lines},
        {"insert_line", "Insert empty line", insert_line},
        {"remove_empty_lines", "Remove empty lines", remove_empty_lines},
        {"remove_lines", "Remove lines and shift up", remove_lines},
        {"clear_cells", "Clear selected area", clear_cells},
        {},
        {"fill_down", "Fill Down", fill_down},
        {"fill_series", "Fill Series", fill_series},
        {"fill_defaults", "Fill line with default data", check_table},
        {},
        {"search_ranges", "Search Range Editor", search_ranges},
        {},
        {"read_scanner", "Read data from scanner", read_scanner},
        {"send_scanner", "Send data to scanner", send_scanner},
        {},
        {"mouse", nullptr, popup_hint, "About the popup menu"},
        {"help", nullptr, manual, "Help"}});
    add_toolbar(window, "More tools", {
        {"print", "Print option", print},
        {},
        {"import_text", "Advanced Data Import", import_text},
        {"web", "VevOduridi", frequency_catcher},
        {},
        {"tune", "Direct Tune", direct_tune},
        {},
        {"cut_lines", "Cut Line(s)", cut_lines},
        {"copy_lines", "Copy Line(s)", copy_lines},
        {"paste_lines", "Paste Line(s)", paste_lines},
        {},
        {"clear_sheet", "Clear sheet", clear_cells},
        {"center", "Center memory tags", center_tags},
        {},
        {"sort_up", "Sort Ascending", sort_ascending},
        {"sort_down", "Sort Decending", sort_descending},
        {"find_duplicates", "Find Duplicates", duplicates_in_bank},
        {"remove_duplicates", "Remove Duplicates", remove_duplicates},
        {"easy_fill", "EasyFill", easy_fill},
        {},
        {"find", "Find", find},
        {"check", "Check data is valid", check_table},
        {},
        {"panel", "Virtual Control Panel", virtual_control},
        {},
        {"tag", "Setup bank tags", bank_tags},
        {"settings", "Software setup", software_setup},
        {},
        // Down is towards the lower channel numbers, up the screen.
        {"up", "Shift Channel Down", shift_down},
        {"down", "Shift Channel up", shift_up}});
    // clang-format on
}

QMenu* CommandBars::fill(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (!item.caption) {
            menu->addSeparator();
        } else if (!item.submenu.empty()) {
            fill(menu->addMenu(item.caption), item.submenu);
        } else {
            entries_[item.command] = bind(menu->addAction(item.caption), item.command);
            entry(item.command).setShortcut(QKeySequence(item.key));
        }
    }
    return menu;
}

void CommandBars::add_toolbar(QMainWindow& window, const QString& title,
                              const std::vector<ToolButton>& buttons)
{
    QToolBar* toolbar = window.addToolBar(title);
    window.addToolBarBreak();
    toolbar->setMovable(false);
    toolbar->setIconSize({24, 24});
    toolbars_ << toolbar;

    for (const ToolButton& button : buttons) {
        if (!button.icon) {
            toolbar->addSeparator();
            continue;
        }
        // A mode has one action for both places, so that the button shows the menu's check mark.
        const bool is_mode = entries_.contains(button.command) && entry(button.command).isCheckable();
        QAction* action =
            is_mode ? &entry(button.command) : bind(new QAction(button.tip, toolbar), button.command);
        action->setIcon(themed_icon(button.icon));
        action->setIconVisibleInMenu(false);
        toolbar->addAction(action);
        toolbar->widgetForAction(action)->setAccessibleName(button.tip ? button.tip : button.name);
    }
}

QAction* CommandBars::bind(QAction* action, Command command)
{
    action->setEnabled(false);
    QObject::connect(action, &QAction::triggered, action, [this, command] { run(command); });
    actions_.emplace(command, action);
    return action;
}

} // namespace qav
