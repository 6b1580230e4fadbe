/*
 * Shows a shared CheckTree in a tree view and lets the user tick nodes together with what lies
 * below them. The model keeps no copy: its indexes carry node numbers, through which texts and
 * marks are read from the tree. A tick or one of the two select buttons ends in check(), which
 * changes the tree, tells the view and then calls on_checked, which the pane passes on as
 * marks_changed. Whoever else holds the tree sees the new marks at once.
 */
#include "directory/window/ui/tree_pane.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace qav {
namespace {

/// Styles outline a check box in a darker shade of the window's colour, which is lost on a dark list.
class VisibleCheckBoxes final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // This has to follow the base call, which fills in the option and its palette.
        option->palette.setColor(QPalette::Window, Qt::lightGray);
    }
};

} // namespace

class CheckTreeModel final : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    // Called without a test, so it must be set before the first check(); an empty std::function
    // would throw.
    std::function<void()> on_checked;

    void set_tree(std::shared_ptr<CheckTree> tree)
    {
        // The reset makes the view drop its old indexes, whose node numbers mean nothing in the
        // new tree.
        beginResetModel();
        tree_ = std::move(tree);
        endResetModel();
    }

    /// The invalid index stands for the whole tree.
    void check(const QModelIndex& index, bool checked)
    {
        // The marks change before any signal goes out, since the view reads them back through
        // data() when told.
        tree_->check_node_tree(int(index.internalId()), checked);
        if (index.isValid())
            emit dataChanged(index, index, {Qt::CheckStateRole});
        announce_below(index);
        on_checked();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // hasIndex tests the row and column against rowCount and columnCount, so children is not
        // read past its end.
        return hasIndex(row, column, parent) ? createIndex(row, column, node(parent).children[row])
                                             : QModelIndex();
    }

    QModelIndex parent(const QModelIndex& index) const override
    {
        const int parent = node(index).parent;
        // A child of the root is a top-level row and has no parent index. Otherwise the parent's
        // row is its place among its own siblings.
        return parent == CheckTree::root ? QModelIndex() : createIndex((*tree_)[parent].place, 0, parent);
    }

    int rowCount(const QModelIndex& parent) const override { return int(node(parent).children.size()); }
    int columnCount(const QModelIndex&) const override { return 1; }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? QAbstractItemModel::flags(index) | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return node(index).text;
        if (role == Qt::CheckStateRole)
            return node(index).checked ? Qt::Checked : Qt::Unchecked;
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role == Qt::CheckStateRole)
            check(index, value.toInt() == Qt::Checked);
        return role == Qt::CheckStateRole;
    }

private:
    // An invalid index has the internal id 0, so the root must be node 0 for the top level to be
    // found.
    const CheckTree::Node& node(const QModelIndex& index) const { return (*tree_)[int(index.internalId())]; }

    // One dataChanged signal can cover only rows under the same parent, so each level is announced
    // by itself. A node without children is passed over, as its last row would be -1.
    void announce_below(const QModelIndex& parent)
    {
        const int rows = rowCount(parent);
        if (rows > 0)
            emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {Qt::CheckStateRole});
        for (int row = 0; row < rows; ++row)
            announce_below(index(row, 0, parent));
    }

    // Starts with a tree of its own, so that the view can ask for rows before set_tree() is
    // called.
    std::shared_ptr<CheckTree> tree_ = std::make_shared<CheckTree>();
};

TreePane::TreePane(const QString& name, const Captions& captions)
    : model_(new CheckTreeModel(this)), view_(described<QTreeView>(name + "_tree", captions.tree))
{
    model_->on_checked = [this] { emit marks_changed(); };
    view_->setModel(model_);
    view_->setItemDelegate(new VisibleCheckBoxes(view_));
    view_->setHeaderHidden(true);
    view_->setUniformRowHeights(true);
    view_->setIndentation(view_->fontMetrics().height());
    // The texts are laid out in columns with blanks.
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* buttons = new QHBoxLayout;
    // The empty braces make an invalid index, and so the whole tree is ticked.
    buttons->addWidget(button(name + "_select_all", "Select All", [this] { model_->check({}, true); }));
    buttons->addWidget(button(name + "_unselect_all", "Unselect All", [this] { model_->check({}, false); }));
    buttons->addWidget(button(name + "_expand", captions.expand, [this] { view_->expandAll(); }));
    buttons->addWidget(button(name + "_collapse", captions.collapse, [this] { view_->collapseAll(); }));
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(view_);
    layout->addLayout(buttons);
}

void TreePane::set_tree(std::shared_ptr<CheckTree> tree)
{
    // Taken before the tree is moved away below. Counting characters is enough to find the widest
    // text because the view's font has a fixed pitch. The list of nodes must not be empty, as
    // ranges::max needs at least one element.
    const QString longest =
        std::ranges::max(tree->nodes(), {}, [](const auto& node) { return node.text.size(); }).text;
    model_->set_tree(std::move(tree));
    // Long texts scroll rather than end in dots. Before a text come up to three levels and the check box.
    view_->setColumnWidth(0, view_->fontMetrics().horizontalAdvance(longest) + 6 * view_->indentation());
}

void TreePane::expand_top_level()
{
    // Depth 0 opens the top-level rows, so their children show but stay closed themselves.
    view_->expandToDepth(0);
}

} // namespace qav
