#include "directory/convert/node_tree.h"

namespace qav::convert {

bool NodeTree::add_root(const Node& node)
{
    return insert({}, children({}).size(), node);
}

bool NodeTree::add_child(const QString& parent, const Node& node)
{
    const qsizetype last = children(parent).size();
    return has(parent) && insert(parent, last, node);
}

bool NodeTree::add_before(const QString& sibling, const Node& node)
{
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

bool NodeTree::insert(const QString& parent, qsizetype position, const Node& node)
{
    if (node.key.isEmpty() || has(node.key))
        return false;
    entries_.insert(node.key, {node, parent});
    children_[parent].insert(position, node.key);
    return true;
}

} // namespace qav::convert
