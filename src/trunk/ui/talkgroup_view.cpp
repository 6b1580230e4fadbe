/*
 * Maps keys and double clicks in the talkgroup grid to calls on the sheet, which does the editing,
 * or to the signal that asks for the list names. The constructor installs take_key as the grid's
 * key handler and hides the flag and list columns by width alone. Both input paths can therefore
 * still act on those columns, through the sheet's current cell.
 */
#include "trunk/ui/talkgroup_view.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"

#include <QKeyEvent>

namespace qav {

using enum TalkgroupSheet::Column;

TalkgroupView::TalkgroupView(TalkgroupSheet& sheet, const Settings& settings)
    : GridView(sheet.grid()), sheet_(sheet)
{
    setObjectName("talkgroup_grid");
    setAccessibleName("Talkgroups");

    const auto fixed_font = tag_font(settings.cfg_ffont == 1);
    const QFontMetrics tag_metrics(fixed_font.value_or(font()));
    set_column_font(tag_column, fixed_font);
    // At least 1000 twips, but more where the font needs it for ten digits.
    set_column_width(id_column, std::max(from_twips(1000), fontMetrics().horizontalAdvance("0000000000")));
    set_column_width(tag_column, tag_metrics.horizontalAdvance(QString(tag_length + 2, u'M')));
    for (const int column : {record_column, beep_column, list_column})
        set_column_width(column, 0);

    on_key = std::bind_front(&TalkgroupView::take_key, this);
    connect(this, &GridView::double_clicked, this, [this] { sheet_.toggle_flag(); });
}

bool TalkgroupView::take_key(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // This has to come before the plain Enter case, which would otherwise hand the key to the
    // sheet.
    if (enter && sheet_.current_column() == list_column)
        emit list_names_requested();
    else if (enter)
        sheet_.enter();
    else if (key.key() == Qt::Key_Backspace)
        sheet_.backspace();
    else if (const auto c = typed_character(key))
        sheet_.type_character(*c);
    else
        return false;
    return true;
}

void TalkgroupView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Beside the columns a click leaves the selection alone, so there it can reach a hidden flag.
    if (event->button() != Qt::LeftButton || indexAt(event->position().toPoint()).isValid())
        GridView::mouseDoubleClickEvent(event);
    else if (sheet_.on_flag())
        sheet_.toggle_flag();
    else
        emit list_names_requested();
}

} // namespace qav
