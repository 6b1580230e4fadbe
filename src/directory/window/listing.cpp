/*
 * Joins a listing's rows with the check marks of its trees, and cleans texts for use as single
 * fields. Each node names its list and the index of its row, which is how a mark finds its row
 * whatever the order of the tree. The marks go into a copy, so the listing's own rows stay
 * unchanged.
 */
#include "directory/window/listing.h"

#include "directory/client/display_text.h"

namespace qav {

using List = CheckTree::List;

ImportSelection Listing::sync_listviews() const
{
    ImportSelection selection = rows;
    for (const CheckTree* tree : {&frequency_tree, &talkgroup_tree}) {
        for (const auto& node : tree->nodes()) {
            // Generic because the five lists hold different row types; at() throws if a node
            // points beyond its list.
            const auto mark = [&](auto& list) { list.at(node.row).checked = node.checked; };
            switch (node.list) {
            case List::sites: mark(selection.sites); break;
            case List::site_frequencies: mark(selection.site_frequencies); break;
            case List::categories: mark(selection.categories); break;
            case List::talkgroups: mark(selection.talkgroups); break;
            case List::frequencies: mark(selection.frequencies); break;
            case List::none: break;
            }
        }
    }
    return selection;
}

QString Listing::count_text() const
{
    const auto count = [](const CheckTree& tree, List list) {
        // Reads the marks from the nodes, as sync_listviews does; sites and categories are left
        // out by their list.
        return std::ranges::count_if(tree.nodes(),
                                     [=](const auto& node) { return node.checked && node.list == list; });
    };
    // One of the two lists is always empty.
    return QString("%1 / %2")
        .arg(count(talkgroup_tree, List::talkgroups) + count(frequency_tree, List::frequencies))
        .arg(rows.talkgroups.size() + rows.frequencies.size());
}

QString without_separators(QString text)
{
    return without_commas(std::move(text)).replace(u'"', u'\'');
}

QString as_one_field(QString text)
{
    // These are deleted, not replaced by a blank: a line break between "Fire" and "East" leaves
    // "FireEast".
    return without_separators(text.remove(u'\t').remove(u'\n').remove(u'\r'));
}

} // namespace qav
