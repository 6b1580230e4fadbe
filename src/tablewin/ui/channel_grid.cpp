#include "tablewin/ui/channel_grid.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "tablewin/tab_widths.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>

namespace qav {
namespace {

constexpr int header_twips = 500;
constexpr int tone_jump = 10;

bool is_modifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

/// Both colours are set, so that they stay legible on a dark desktop.
void colour_headers(const QTableView& view)
{
    // A shade that the desktop's text colour can be read on.
    QPalette cyan;
    cyan.setColor(QPalette::Button, is_dark(view.palette()) ? QColor(0, 72, 72) : QColor(176, 236, 236));
    view.horizontalHeader()->setPalette(cyan);
    view.verticalHeader()->setPalette(cyan);
    if (auto* corner = view.findChild<QAbstractButton*>())
        corner->setPalette(cyan);
}

} // namespace

ChannelGrid::ChannelGrid(Sheet& sheet, Typing& typing, CellValues& values, SheetCommands& commands)
    : GridView(sheet.grid()), sheet_(sheet), typing_(typing), values_(values), commands_(commands)
{
    setObjectName("memtabel");
    setAccessibleName("Channels");
    setAlternatingRowColors(true);
    colour_headers(*this);
    horizontalHeader()->setMinimumHeight(from_twips(header_twips));
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance(" Channel "));
    for (int column = 1; column <= data_cols; ++column)
        set_column_width(column, std::max(fontMetrics().horizontalAdvance(column_at(column).width_template),
                                          horizontalHeader()->sectionSizeHint(column - 1)) +
                                     fontMetrics().horizontalAdvance(u'M'));
    set_column_width(hidden_column, 0);
    apply_settings();

    on_key = [this](const QKeyEvent& key) { return press(key); };
    connect(this, &GridView::left_pressed, &typing, &Typing::restart);
    connect(this, &GridView::double_clicked, this, [this] {
        sheet_.mark_changed();
        values_.cycle_cell_value();
    });
    connect(&sheet, &Sheet::bank_switched, this, [this] { scrollTo(model()->index(0, 0)); });
}

void ChannelGrid::apply_settings()
{
    constexpr std::array alignments = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int cfg_align = sheet_.settings().cfg_align;
    if (cfg_align >= 0 && cfg_align < int(alignments.size()))
        set_alignment(alignments[cfg_align]);
}

void ChannelGrid::read_widths(const ProgramFolder& folder)
{
    if (const auto widths = read_tab_widths(folder))
        for (int column = 1; column <= data_cols; ++column)
            set_column_width(column, from_twips((*widths)[column]));
}

Status ChannelGrid::write_widths(const ProgramFolder& folder) const
{
    TabWidths widths;
    for (int column = 1; column <= data_cols; ++column)
        widths[column] = to_twips(column_width(column));
    return write_tab_widths(folder, widths);
}

bool ChannelGrid::event(QEvent* event)
{
    // Ctrl+D is the menu's Fill Down only where there is something to fill; in one row it shifts the channel.
    if (event->type() == QEvent::ShortcutOverride && sheet_.grid().one_row_selected() &&
        static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_D)) {
        event->accept();
        return true;
    }
    return GridView::event(event);
}

bool ChannelGrid::press(const QKeyEvent& key)
{
    // Alt belongs to the menus; together with Ctrl it is how some keyboards type "{" or "|".
    const auto held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (is_modifier(key.key()) || held == Qt::AltModifier)
        return false;
    sheet_.mark_changed();
    if (held == Qt::ControlModifier)
        return press_with_control(key.key());
    if (key.key() == Qt::Key_Delete && key.modifiers().testFlag(Qt::ShiftModifier)) {
        commands_.clear_selected_lines(); // as the Options menu shows
        return true;
    }
    if (key.key() == Qt::Key_Delete) {
        sheet_.grid().fill({});
        return true;
    }
    return sheet_.current_column().entry == Entry::typed ? press_in_typed_column(key)
                                                         : press_in_value_column(key);
}

bool ChannelGrid::press_with_control(int key)
{
    if (key == Qt::Key_D)
        commands_.shift_chan_down();
    else if (key == Qt::Key_U)
        commands_.shift_chan_up();
    return key == Qt::Key_D || key == Qt::Key_U;
}

bool ChannelGrid::press_in_value_column(const QKeyEvent& key)
{
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const bool can_jump =
        sheet_.current_column().field == Field::tone && key.modifiers() == Qt::KeypadModifier;
    if (key.key() == Qt::Key_Space && shift)
        values_.step_list(-1);
    else if (key.key() == Qt::Key_Space)
        values_.cycle_cell_value();
    else if (key.key() == Qt::Key_Plus && can_jump)
        values_.step_list(tone_jump);
    else if (key.key() == Qt::Key_Minus && can_jump)
        values_.step_list(-tone_jump);
    else
        return !key.text().isEmpty() && values_.press_letter(key.text()[0].toUpper());
    return true;
}

bool ChannelGrid::press_in_typed_column(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        typing_.enter();
    else if (key.key() == Qt::Key_Backspace)
        typing_.backspace();
    else if (!key.text().isEmpty() && !is_control(key.text()[0]))
        typing_.type(key.text()[0]);
    else
        return false;
    return true;
}

QString shortcut_list()
{
    return "You can use these keyboard shortcuts,\ndepending on which column is active:\n"
           "A = AM \nF = FM \nM = FM \nN = NFM \nW = WFM \n\n"
           "CTRL + D = shift channel down \nCTRL + U = shift channel up \n\n"
           "0 = Off \nF = Off \n1 = On \nN = On \n\n"
           "Space = toggle data\n\n"
           "Space = scroll list up\nShift-Space = scroll list down\n\n"
           "L = toggle CTCSS/DCS lockout on/off\n";
}

} // namespace qav
