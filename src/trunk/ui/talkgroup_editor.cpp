/*
 * Puts tabs, a toolbar, a menu and an entry panel around the talkgroup sheet, which holds the
 * working copy. Commands go straight to the sheet, and show_bank then refreshes what surrounds the
 * grid when the bank, its type or the undo state may have changed. The tables receive the work
 * when the dialog is accepted, or earlier when a dialog that works on the tables themselves is
 * about to run.
 */
#include "trunk/ui/talkgroup_editor.h"

#include "platform/numbers.h"
#include "platform/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"
#include "platform/ui/replace_text_dialog.h"
#include "tables/tags.h"
#include "trunk/talkgroup_ids.h"
#include "trunk/ui/list_names_dialog.h"
#include "trunk/ui/talkgroup_move_dialog.h"

#include <QClipboard>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>

namespace qav {
namespace {

constexpr auto height_setting = "trunkheight";
constexpr int designed_height = 8000; // twips
constexpr int designed_width = 9660;

QAction* add_command(QToolBar& bar, const QString& name, const QString& icon, const QString& caption,
                     std::function<void()> run)
{
    QAction* action = bar.addAction(themed_icon(icon), caption);
    action->setObjectName(name + "_action");
    QObject::connect(action, &QAction::triggered, action, std::move(run));
    bar.widgetForAction(action)->setObjectName(name + "_button");
    // Tab reaches the button but a click does not give it the focus, so the grid keeps it while
    // the mouse is used on the toolbar.
    bar.widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    return action;
}

void put_on_clipboard(const QString& text)
{
    // An empty text means there was nothing to copy, and what the clipboard already holds is kept.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace

TalkgroupEditor::TalkgroupEditor(Programming& programming, const Settings& settings, Messages& messages,
                                 int cur_bank, ManageBanks manage_banks, QWidget* parent)
    : Dialog("trtags", "Trunk Id's:", parent), programming_(programming), settings_(settings),
      messages_(messages), sheet_(programming, messages, cur_bank),
      tabs_(described<QTabBar>("bank_tabs", "Bank")), type_label_(plain_label("type_label")),
      format_label_(plain_label("format_label", "i-----"))
{
    // The tabs are added and the bank selected before the signal is connected, since QTabBar
    // reports a change of tab for both. The captions come later, from show_bank.
    for (int bank = 0; bank < numbanks; ++bank)
        tabs_->addTab({});
    tabs_->setCurrentIndex(sheet_.bank());
    connect(tabs_, &QTabBar::currentChanged, this, [this](int bank) {
        // The sheet must change first, because show_bank reads the type and the undo state from
        // it.
        sheet_.show_bank(bank);
        show_bank();
    });

    auto* menu_bar = new QMenuBar;
    QMenu* edit_menu = menu_bar->addMenu("Edit");
    auto* bar = new QToolBar;
    add_edit_commands(*edit_menu, *bar);
    add_line_commands(*bar);
    // This sets undo_action_, which show_bank uses, so it has to come before the first call of
    // show_bank.
    add_sort_commands(*bar);

    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this, edit_menu](QPoint point) { edit_menu->popup(view_.viewport()->mapToGlobal(point)); });
    connect(&view_, &TalkgroupView::list_names_requested, this, &TalkgroupEditor::edit_list_names);

    auto* page = new QHBoxLayout;
    page->addWidget(&view_, 1);
    page->addWidget(&entry_panel_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu_bar);
    layout->addWidget(tabs_);
    layout->addWidget(bar);
    layout->addLayout(page, 1);
    layout->addLayout(help_lines());
    layout->addLayout(buttons(manage_banks));

    show_bank();
    // The tabs need their captions by now, as their width helps to decide the width of the window.
    restore_height();
    view_.setFocus();
}

void TalkgroupEditor::done(int result)
{
    // Both accept and reject end here, so the height is remembered after Cancel too, while the
    // talkgroups are committed for Ok alone.
    if (result == Accepted)
        sheet_.commit_tg_table();
    WriteSetting(height_setting, QString::number(to_twips(height())));
    Dialog::done(result);
}

// Text in the entry panel reaches the sheet on Enter, so sheet_.edited() alone would miss a
// half-typed ID or tag.
void TalkgroupEditor::keyPressEvent(QKeyEvent* event)
{
    // Esc is soon pressed to get out of a cell. Only Cancel and the close box throw work away.
    if (!event->matches(QKeySequence::Cancel) || !(sheet_.edited() || entry_panel_.typing()))
        Dialog::keyPressEvent(event);
}

void TalkgroupEditor::add_edit_commands(QMenu& menu, QToolBar& bar)
{
    const auto add = [&](const char* icon, const char* caption, QKeySequence key, std::function<void()> run) {
        // The object names come from the caption, not the icon: "Delete" gives delete_action and
        // delete_button. Menu and toolbar share the one action, and with it the shortcut.
        QAction* action = add_command(bar, QString(caption).toLower(), icon, caption, std::move(run));
        action->setShortcut(key);
        menu.addAction(action);
        return action;
    };
    add("cut", "Cut", Qt::CTRL | Qt::Key_X, [this] { put_on_clipboard(sheet_.tg_cut_cells()); });
    add("copy", "Copy", Qt::CTRL | Qt::Key_C, [this] { put_on_clipboard(sheet_.tg_copy_cells()); });
    add("paste", "Paste", Qt::CTRL | Qt::Key_V,
        [this] { sheet_.tg_paste_cells(QGuiApplication::clipboard()->text()); });
    menu.addSeparator();
    add("clear_cells", "Delete", Qt::Key_Delete, [this] {
        sheet_.delete_cells();
    })->setToolTip("delete selected area");
}

void TalkgroupEditor::add_line_commands(QToolBar& bar)
{
    bar.addSeparator();
    add_command(bar, "insert", "insert_line", "Insert single id", [this] { sheet_.insert_line(); });
    add_command(bar, "remove", "remove_lines", "Remove single id", [this] { sheet_.remove_line(); });
    add_command(bar, "up", "up", "Move single line up", [this] { sheet_.tg_move_line_up(); });
    add_command(bar, "down", "down", "Move single line down", [this] { sheet_.tg_move_line_down(); });
    bar.addSeparator();
    // The tag commands work on the whole bank, not on the selection.
    add_command(bar, "center", "center", "Center Tags", [this] { sheet_.change_tags(centered_tag); });
    add_command(bar, "left", "align_left", "Align Left", [this] { sheet_.change_tags(left_aligned_tag); });
    add_command(bar, "replace", "find", "Find and Replace Tag Text", [this] { replace_in_tags(); });
}

void TalkgroupEditor::add_sort_commands(QToolBar& bar)
{
    constexpr struct {
        const char* name;
        const char* caption;
        TalkgroupKey key;
        Qt::SortOrder order;
    } sorts[] = {{"sort_0_9", "Sort Trunk Id's", TalkgroupKey::id, Qt::AscendingOrder},
                 {"sort_9_0", "Sort Trunk Id's", TalkgroupKey::id, Qt::DescendingOrder},
                 {"sort_a_z", "Sort Trunk Tags", TalkgroupKey::tag, Qt::AscendingOrder},
                 {"sort_z_a", "Sort Trunk Tags", TalkgroupKey::tag, Qt::DescendingOrder}};

    bar.addSeparator();
    for (const auto& sort : sorts) {
        // The entry is copied into the handler, because the array is gone once this function
        // returns.
        QAction* action = add_command(bar, sort.name, sort.name, sort.caption, [this, sort] {
            sheet_.sort(sort.key, sort.order);
            // A sort is what makes undo possible, so the undo button has to be brought up to date.
            show_bank();
        });
        // The captions come in equal pairs, so the direction is added to tell the buttons apart
        // for a screen reader.
        bar.widgetForAction(action)->setAccessibleName(
            sort.caption + QString(sort.order == Qt::AscendingOrder ? " ascending" : " descending"));
    }
    undo_action_ = add_command(bar, "undo", "undo", "Undo last Sort Operation", [this] { sheet_.undo(); });
}

QLayout* TalkgroupEditor::help_lines()
{
    format_label_->setWordWrap(true);
    auto* lines = new QFormLayout;
    lines->addRow("Trunk:", type_label_);
    lines->addRow("Format:", format_label_);
    return lines;
}

QLayout* TalkgroupEditor::buttons(const ManageBanks& manage_banks)
{
    auto* row = new QHBoxLayout;
    row->addWidget(button("ids_button", "Copy/Move/Swap ID's", [this] {
        with_tables([this] { TalkgroupMoveDialog(programming_, sheet_.bank(), this).exec(); });
    }));
    // The callback is copied, as the button outlives the argument. The editor is passed along as
    // the parent window.
    row->addWidget(button("banks_button", "Copy/Move/Swap Banks",
                          [this, manage_banks] { with_tables(std::bind_front(manage_banks, this)); }));
    QPushButton* names = button("list_names_button", "Edit ScanList Tags", [this] { edit_list_names(); });
    names->hide(); // the grid offers this command
    row->addWidget(names);
    row->addStretch();
    row->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    row->addWidget(button("ok_button", "Ok", [this] { accept(); }));
    return row;
}

void TalkgroupEditor::restore_height()
{
    const QString stored = ReadSetting(height_setting, {});
    // A missing or unreadable height gives the designed 8000 twips; a stored "500" is raised to
    // 1000.
    const int twips = as_number(stored) ? std::clamp(leading_int(stored), 1000, 100'000) : designed_height;
    const QMargins margins = layout()->contentsMargins();
    const int all_tabs = tabs_->sizeHint().width() + margins.left() + margins.right();
    // The width is not remembered. It is the designed width, or more if the tabs need it, and the
    // window is then kept within the free area of the screen.
    const QSize wanted(std::max(from_twips(designed_width), all_tabs), from_twips(twips));
    resize(wanted.boundedTo(screen()->availableSize()));
}

void TalkgroupEditor::show_bank()
{
    // Captions are renewed for the other banks as well, since a dialog on the tables may have
    // changed more than the current bank.
    for (int bank = 0; bank < numbanks; ++bank)
        tabs_->setTabText(bank, bank_letter(bank) +
                                    literal_caption(": " + elided_name(programming_.bank_names[bank],
                                                                       tabs_->fontMetrics())));
    undo_action_->setEnabled(sheet_.can_undo());

    const IdHelp help = id_help(sheet_.type());
    type_label_->setText(help.type_line);
    // A type without a format line leaves the previous text standing.
    if (!help.format_line.isEmpty())
        format_label_->setText(help.format_line);
}

void TalkgroupEditor::with_tables(const std::function<void()>& dialog)
{
    // The order matters: the dialog must find the latest edits in the tables, and the sheet must
    // then take over what the dialog made of them. A later Cancel of the editor no longer takes
    // back what was committed here.
    sheet_.commit_tg_table();
    dialog();
    sheet_.load_tg_table();
    show_bank();
}

void TalkgroupEditor::edit_list_names()
{
    // Refilling the grid brings in the new list names but also rewrites its lines from the working
    // copy, so the lines are stored there first. The talkgroups stay uncommitted, whereas the
    // names go straight into the tables and survive a Cancel of the editor.
    sheet_.store_tg_grid();
    ListNamesDialog(programming_, settings_, sheet_.bank(), this).exec();
    sheet_.fill_tg_grid();
}

void TalkgroupEditor::replace_in_tags()
{
    ReplaceTextDialog dialog("vervangtrunk", tag_length + 1, this);
    dialog.on_apply = [this](const QString& find, const QString& replacement) {
        // An empty search text is answered with a message, and no tag is touched.
        if (find.isEmpty())
            return messages_.tell(nothing_to_find);
        sheet_.change_tags([&](const QString& tag) { return replaced_in_tag(tag, find, replacement); });
    };
    dialog.exec();
}

} // namespace qav
