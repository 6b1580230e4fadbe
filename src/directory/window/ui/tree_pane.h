#pragma once

#include "directory/window/check_tree.h"

#include <QWidget>

#include <memory>

class QTreeView;

namespace qav {

class CheckTreeModel;

/// A tree in which the user ticks what to import, with its four buttons.
class TreePane final : public QWidget {
    Q_OBJECT

public:
    struct Captions {
        QString tree; ///< its accessible name
        QString expand;
        QString collapse;
    };

    /// The controls are called `name` + "_tree", "_select_all" and so on.
    TreePane(const QString& name, const Captions& captions);

    /// Shows the tree, and from now on changes its check marks.
    void set_tree(std::shared_ptr<CheckTree> tree);
    void expand_top_level();

signals:
    void marks_changed();

private:
    CheckTreeModel* model_;
    QTreeView* view_;
};

} // namespace qav
