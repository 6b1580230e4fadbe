#include "trunk/ui/talkgroup_view.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"

#include <QKeyEvent>

namespace qav {
namespace {

bool take_key(TalkgroupSheet& sheet, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        sheet.enter();
    else if (key.key() == Qt::Key_Backspace)
        sheet.backspace();
    else if (const auto c = typed_character(key))
        sheet.type_character(*c);
    else
        return false;
    return true;
}

} // namespace

TalkgroupView::TalkgroupView(TalkgroupSheet& sheet, const Settings& settings) : GridView(sheet.grid())
{
    using enum TalkgroupSheet::Column;
    setObjectName("talkgroup_grid");
    setAccessibleName("Talkgroups");

    const auto fixed_font = tag_font(settings.cfg_ffont == 1);
    const QFontMetrics tag_metrics(fixed_font.value_or(font()));
    set_column_font(tag_column, fixed_font);
    set_column_width(id_column, std::max(from_twips(1000), fontMetrics().horizontalAdvance("0000000000")));
    set_column_width(tag_column, tag_metrics.horizontalAdvance(QString(tag_length + 2, u'M')));
    for (const int column : {record_column, beep_column, list_column})
        set_column_width(column, 0);

    on_key = std::bind_front(take_key, std::ref(sheet));
}

void TalkgroupView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Beside the columns a click leaves the selection alone, so there it acts on a hidden current cell.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid())
        emit double_clicked();
    else
        GridView::mouseDoubleClickEvent(event);
}

} // namespace qav
