#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace qav::convert {

/// Numbers in the image list of the program that shows the tree.
struct Images {
    int normal = 1;
    int selected = 2;

    bool operator==(const Images&) const = default;
};

struct Node {
    QString key;
    QString text;
    Images images;
};

/// A tree of texts, found by key. Each `add_` refuses a key that is taken and a relative that is missing,
/// and gives whether it added the node.
class NodeTree {
public:
    bool add_root(const Node& node);
    bool add_child(const QString& parent, const Node& node);
    bool add_before(const QString& sibling, const Node& node);

    int count() const { return int(entries_.size()); }
    bool has(const QString& key) const { return entries_.contains(key); }
    /// An empty node for a key that the tree lacks.
    Node node(const QString& key) const { return entries_.value(key).node; }

    /// Keys, in order. The roots are the children of the empty key.
    QStringList children(const QString& parent) const { return children_.value(parent); }
    /// All keys below a node, each followed by those below it.
    QStringList descendants(const QString& parent = {}) const;

private:
    struct Entry {
        Node node;
        QString parent;
    };

    /// Without a position, the node becomes the last child.
    bool insert(const QString& parent, std::optional<qsizetype> position, const Node& node);

    QHash<QString, Entry> entries_;
    QHash<QString, QStringList> children_;
};

} // namespace qav::convert
