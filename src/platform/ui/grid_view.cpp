/*
 * Shows a CellGrid in a Qt table and turns keys, mouse and header presses into selections of that
 * grid. A handler changes the grid, whose selection_changed signal runs show_selection(), and that
 * updates the table's own current index and selection. Text goes from the grid through Model to
 * PlainCells, which draws it. Grid cells count from 1, with row 0 and column 0 as headers, while
 * Qt counts from 0. Model keeps a reference, so the grid must outlive it.
 */
#include "platform/ui/grid_view.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace qav {
namespace {

/// The style lays each text out several times over, to wrap and elide it, which is most of what a repaint
/// costs. Here it draws only the cell, and the one line of text is drawn directly.
class PlainCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int margin = 3;
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = std::exchange(cell.text, {});
        cell.features.setFlag(QStyleOptionViewItem::HasDisplay, false);
        cell.widget->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(cell.rect.adjusted(margin, 0, -margin, 0),
                          int(cell.displayAlignment) | Qt::TextSingleLine, text);
        // An outline reaches one pixel past the width and height given, so -2 at the right and
        // bottom leaves the same gap as 1 at the left and top.
        if (selected && cell.state.testFlag(QStyle::State_HasFocus)) // typing and the fills start from here
            painter->drawRect(cell.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

} // namespace

class GridView::Model final : public QAbstractTableModel {
public:
    Model(const CellGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
    {
        connect(&grid, &CellGrid::text_changed, this, &Model::announce);
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_.rows(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : grid_.columns();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return cell_data({index.row() + 1, index.column() + 1}, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return cell_data(orientation == Qt::Horizontal ? Cell{0, section + 1} : Cell{section + 1, 0}, role);
    }

    // By grid column, from 1; a column without an entry gives an invalid QVariant, and the view
    // then uses its own font.
    QHash<int, QVariant> fonts;
    Qt::Alignment alignment = Qt::AlignLeft;

private:
    QVariant cell_data(Cell cell, int role) const
    {
        switch (role) {
        case Qt::DisplayRole: return grid_.text(cell);
        case Qt::FontRole: return cell.row == 0 ? QVariant() : fonts.value(cell.column);
        case Qt::TextAlignmentRole: return int(alignment | Qt::AlignVCenter);
        default: return {};
        }
    }

    // Translates a grid cell into the signal Qt expects: {2, 3} becomes index (1, 2), {2, 0}
    // section 1 of the vertical header and {0, 3} section 2 of the horizontal one. {0, 0} belongs
    // to no section and is passed over.
    void announce(Cell cell)
    {
        const int row = cell.row - 1;
        const int column = cell.column - 1;
        if (row >= 0 && column >= 0)
            emit dataChanged(index(row, column), index(row, column));
        else if (row >= 0)
            emit headerDataChanged(Qt::Vertical, row, row);
        else if (column >= 0)
            emit headerDataChanged(Qt::Horizontal, column, column);
    }

    const CellGrid& grid_;
};

GridView::GridView(CellGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new Model(grid, this))
{
    setModel(model_);
    setItemDelegate(new PlainCells(this));
    // The grid owns the selection, and the view only mirrors it.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    // During a drag mouseMoveEvent() does the scrolling.
    setAutoScroll(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);

    connect_headers();
    connect(&grid, &CellGrid::selection_changed, this, &GridView::show_selection);
    show_selection();
}

void GridView::connect_headers()
{
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // QTableView selects lines itself on these signals, which would bypass the grid. The null
        // slot removes every connection of the signal to this view, so this must come before the
        // new ones are made.
        disconnect(header, SIGNAL(sectionPressed(int)), this, nullptr);
        disconnect(header, SIGNAL(sectionEntered(int)), this, nullptr);

        const auto select_lines = [this, header](int section, bool extend) {
            // Both numbers are the section's, as each branch uses only one of them. A press on the
            // third column selects {1, 3} to {rows, 3}; with Shift and the current cell in column
            // 2, it selects {1, 2} to {rows, 3}.
            const Cell from = extend ? grid_.current() : Cell{section + 1, section + 1};
            if (header == horizontalHeader())
                grid_.select({1, from.column}, {grid_.rows(), section + 1});
            else
                grid_.select({from.row, 1}, {section + 1, grid_.columns()});
        };
        connect(header, &QHeaderView::sectionPressed, this, [this, select_lines](int section) {
            setFocus();
            select_lines(section, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
            emit left_pressed();
        });
        connect(header, &QHeaderView::sectionEntered, this,
                [select_lines](int section) { select_lines(section, true); });
    }
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &GridView::double_clicked);
}

void GridView::set_column_width(int column, int pixels)
{
    // Zero or less hides the column, and visible_column() then skips it for the keys.
    setColumnHidden(column - 1, pixels <= 0);
    if (pixels > 0)
        setColumnWidth(column - 1, pixels);
}

void GridView::set_column_font(int column, const std::optional<QFont>& font)
{
    model_->fonts[column] = font ? QVariant(*font) : QVariant();
    viewport()->update();
}

void GridView::set_alignment(Qt::Alignment horizontal)
{
    model_->alignment = horizontal;
    // The headers take their alignment from the same role, and no dataChanged is sent, so all
    // three are repainted by hand.
    for (QWidget* part : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
        part->update();
}

QPoint GridView::centre_of(Cell cell) const
{
    return visualRect(index_of(cell)).center();
}

bool GridView::event(QEvent* event)
{
    // QWidget would turn Tab into a change of focus before any key handler saw it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

// The on_key handler goes first and ends the matter by returning true. A key that finds no use is
// ignored, so that Qt offers it to the parent widget.
void GridView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (on_key && on_key(*event))
        return;

    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        const bool forward = event->key() == Qt::Key_Tab && !shift;
        if (event->modifiers().testFlag(Qt::ControlModifier))
            QWidget::focusNextPrevChild(forward); // the table's own would stay inside it
        else
            grid_.step_column(forward ? 1 : -1);
    } else if (const auto cell = destination(*event, shift ? grid_.corner() : grid_.current())) {
        // Shift keeps the current cell and moves the opposite corner: from current {2, 2} and
        // corner {4, 2}, Shift+Down selects {2, 2} to {5, 2}. Without Shift both ends are the new
        // cell.
        grid_.select(shift ? grid_.current() : *cell, *cell);
        scroll_to(grid_.corner());
    } else {
        event->ignore();
    }
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A press beside the cells starts no drag, so nearest_cell() is not reached with an empty
    // table.
    if (!indexAt(point).isValid())
        return;
    const Cell cell = nearest_cell(point);
    if (event->button() == Qt::LeftButton) {
        // Set before the selection changes, because show_selection() reads it to decide whether to
        // scroll.
        dragging_ = true;
        grid_.select(event->modifiers().testFlag(Qt::ShiftModifier) ? grid_.current() : cell, cell);
        emit left_pressed();
    } else if (event->button() == Qt::RightButton && !grid_.is_selected(cell)) {
        grid_.select(cell); // so that the popup menu acts on what it is shown over
    }
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || event->buttons() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The current cell stays as the anchor, and a pointer outside the table counts as on the
    // nearest edge cell.
    grid_.select(grid_.current(), nearest_cell(point));
    if (!viewport()->rect().contains(point))
        scroll_to(grid_.corner());
}

void GridView::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so the press is done here first.
    mousePressEvent(event);
    // The flag tells whether the left button hit a cell. It is cleared before the signal, so a
    // window that a slot opens leaves no drag behind.
    if (std::exchange(dragging_, false))
        emit double_clicked();
}

void GridView::show_selection()
{
    const QModelIndex current = index_of(grid_.current());
    if (current != currentIndex()) {
        // This moves only the current index; the selection is replaced as a whole below.
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        if (!dragging_) // or the second half of a double click would hit another row
            scroll_to(grid_.current());
    }
    selectionModel()->select(QItemSelection(index_of(grid_.top_left()), index_of(grid_.bottom_right())),
                             QItemSelectionModel::ClearAndSelect);
}

void GridView::scroll_to(Cell cell)
{
    if (isVisible()) // until then the viewport has no real size
        scrollTo(index_of(cell));
}

QModelIndex GridView::index_of(Cell cell) const
{
    // A cell in row 0 or column 0 gives an invalid index.
    return model_->index(cell.row - 1, cell.column - 1);
}

Cell GridView::nearest_cell(QPoint point) const
{
    const auto section = [](const QHeaderView* header, int position) {
        const int offset = header->offset();
        // Clamps in content coordinates and goes back to viewport ones, which logicalIndexAt()
        // expects. With length 100 and offset 40, position 200 becomes 240, then 99, then 59,
        // which is in the last section. The length must be at least 1.
        return header->logicalIndexAt(std::clamp(position + offset, 0, header->length() - 1) - offset) + 1;
    };
    return {section(verticalHeader(), point.y()), section(horizontalHeader(), point.x())};
}

/// The next column that shows, or `from` if there is none.
int GridView::visible_column(int from, int step) const
{
    for (int column = from + step; column >= 1 && column <= grid_.columns(); column += step)
        if (!isColumnHidden(column - 1))
            return column;
    return from;
}

std::optional<Cell> GridView::destination(const QKeyEvent& key, Cell from) const
{
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    // One row less than fits, so that pages overlap: 200 pixels with rows of 20 give 9.
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
    // The search starts one step outside the grid, so that the edge column itself is tested too.
    const int first = visible_column(0, 1);
    const int last = visible_column(grid_.columns() + 1, -1);
    // Rows are not limited here: Up in row 1 gives row 0, and Page Down can pass the last row. The
    // grid's select() gets such cells as they are.
    switch (key.key()) {
    case Qt::Key_Up: return Cell{control ? 1 : from.row - 1, from.column};
    case Qt::Key_Down: return Cell{control ? grid_.rows() : from.row + 1, from.column};
    case Qt::Key_Left: return Cell{from.row, control ? first : visible_column(from.column, -1)};
    case Qt::Key_Right: return Cell{from.row, control ? last : visible_column(from.column, 1)};
    case Qt::Key_PageUp: return Cell{from.row - page, from.column};
    case Qt::Key_PageDown: return Cell{from.row + page, from.column};
    case Qt::Key_Home: return Cell{control ? 1 : from.row, first};
    case Qt::Key_End: return Cell{control ? grid_.rows() : from.row, last};
    default: return std::nullopt;
    }
}

} // namespace qav
