/*
 * Builds, sorts and ticks a tree kept in one flat vector. A node's number is its index there, and
 * sorting only reorders the child lists, so numbers handed out by add stay valid.
 */
#include "directory/window/check_tree.h"

#include "platform/text.h"

#include <algorithm>
#include <span>

namespace qav {

int CheckTree::add(int parent, const QString& text, List list, std::size_t row)
{
    const int node = int(nodes_.size());
    // An unknown parent throws here, before anything is added.
    nodes_.push_back({.text = controls_to_blanks(text),
                      .list = list,
                      .row = int(row),
                      .parent = parent,
                      .place = int(nodes_.at(parent).children.size())});
    // Looked up afresh, because push_back may have moved the nodes.
    nodes_[parent].children.push_back(node);
    return node;
}

void CheckTree::sort()
{
    for (Node& parent : std::span(nodes_).subspan(1)) {
        std::ranges::stable_sort(parent.children, [this](int a, int b) {
            return nodes_[a].text.compare(nodes_[b].text, Qt::CaseInsensitive) < 0;
        });
        // Places must follow the new order of the children.
        for (int place = 0; const int child : parent.children)
            nodes_[child].place = place++;
    }
}

void CheckTree::check_node_tree(int node, bool checked)
{
    nodes_.at(node).checked = checked;
    for (const int child : nodes_[node].children)
        check_node_tree(child, checked);
}

} // namespace qav
