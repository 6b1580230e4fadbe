#pragma once

#include <QString>

#include <vector>

namespace qav {

/// A tree of texts with check marks, as plain data. Nodes are known by their numbers.
class CheckTree {
public:
    /// The list of a `ImportSelection` in which a node has a row.
    enum class List { none, sites, site_frequencies, categories, talkgroups, frequencies };

    struct Node {
        QString text;
        List list = List::none;
        int row = 0; ///< in that list
        bool checked = false;
        int parent = 0;
        int place = 0; ///< among its parent's children
        std::vector<int> children;
    };

    /// Not shown: its children are the top level.
    static constexpr int root = 0;

    int add(int parent, const QString& text, List list = List::none, std::size_t row = 0);
    /// Sorts by text, except the top level.
    void sort();

    /// Marks the node and all below it. No node follows its children.
    void check_node_tree(int node, bool checked);

    const Node& operator[](int node) const { return nodes_.at(node); }
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    std::vector<Node> nodes_{1};
};

} // namespace qav
