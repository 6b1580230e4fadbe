/*
 * Keeps a tree in two hashes, one from a key to its node and parent, the other from a parent to
 * its child keys in order. Every addition ends in insert, which updates both.
 */
#include "directory/convert/node_tree.h"

namespace qav::convert {

bool NodeTree::add_root(const Node& node)
{
    return insert({}, std::nullopt, node);
}

bool NodeTree::add_child(const QString& parent, const Node& node)
{
    return has(parent) && insert(parent, std::nullopt, node);
}

bool NodeTree::add_before(const QString& sibling, const Node& node)
{
    // A missing sibling gives an empty parent here, but the check below then refuses the node.
    const QString parent = entries_.value(sibling).parent;
    return has(sibling) && insert(parent, children(parent).indexOf(sibling), node);
}

QStringList NodeTree::descendants(const QString& parent) const
{
    QStringList keys;
    for (const QString& child : children(parent))
        keys << child << descendants(child);
    return keys;
}

bool NodeTree::insert(const QString& parent, std::optional<qsizetype> position, const Node& node)
{
    // The empty key stands for the parent of the roots, so no node may have it.
    if (node.key.isEmpty() || has(node.key))
        return false;
    entries_.insert(node.key, {node, parent});
    QStringList& siblings = children_[parent];
    siblings.insert(position.value_or(siblings.size()), node.key);
    return true;
}

} // namespace qav::convert
