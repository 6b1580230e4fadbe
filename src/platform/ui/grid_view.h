#pragma once

#include "platform/cell_grid.h"

#include <QTableView>

#include <functional>
#include <optional>

namespace qav {

/// Shows a `CellGrid` and moves its selection by mouse and keys. It edits nothing: its owner takes the keys.
///
/// Arrow keys pass over hidden columns; Tab visits them too, and Ctrl+Tab leaves the grid. For a popup menu
/// connect to `customContextMenuRequested`, whose position is the viewport's.
class GridView : public QTableView {
    Q_OBJECT

public:
    /// The grid must outlive the view.
    explicit GridView(CellGrid& grid, QWidget* parent = nullptr);

    /// Gets each key first, and says whether it has used it.
    std::function<bool(const QKeyEvent&)> on_key;

    // Columns are numbered as in the grid, from 1. A width of 0 hides the column.
    int column_width(int column) const { return columnWidth(column - 1); }
    void set_column_width(int column, int pixels);
    void set_column_font(int column, const std::optional<QFont>& font);
    /// Of all cells and headers; they are always centred vertically.
    void set_alignment(Qt::Alignment horizontal);

    /// The middle of a cell, in the viewport.
    QPoint centre_of(Cell cell) const;

    void selectAll() override { grid_.select_all(); }

signals:
    /// The left button went down on a cell or a header, and the selection has followed.
    void left_pressed();
    /// On a cell or a column header.
    void double_clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Model;

    void connect_headers();
    void show_selection();
    void scroll_to(Cell cell);
    QModelIndex index_of(Cell cell) const;
    Cell nearest_cell(QPoint point) const;
    int visible_column(int from, int step) const;
    std::optional<Cell> destination(const QKeyEvent& key, Cell from) const;

    CellGrid& grid_;
    Model* model_;
    bool dragging_ = false;
};

} // namespace qav
