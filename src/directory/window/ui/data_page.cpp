/*
 * Shows one shared listing in two tree panes and keeps the count label in step with their marks. A
 * changed mark makes the page count again from the listing itself. That handler dereferences the
 * listing, so display must have supplied one before a pane reports a change.
 */
#include "directory/window/ui/data_page.h"

#include "directory/window/ui/tree_pane.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

namespace qav {

DataPage::DataPage(QLabel& count)
    : frequencies_(new TreePane("frequency", {"Sites and frequencies", "Expand", "Collapse"})),
      talkgroups_(new TreePane("talkgroup", {"Talkgroups", "Exp.", "Coll."})), count_(count)
{
    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    for (TreePane* pane : {frequencies_, talkgroups_}) {
        // The splitter becomes the pane's parent, and the layout below gives the splitter to this
        // page, so Qt deletes them all with it.
        splitter->addWidget(pane);
        connect(pane, &TreePane::marks_changed, this, [this] { count_.setText(listing_->count_text()); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
}

void DataPage::display(std::shared_ptr<Listing> listing, bool with_talkgroups)
{
    // Comes before the early return, since the same listing may be shown again with a different
    // choice here.
    talkgroups_->setVisible(with_talkgroups);
    if (listing == listing_)
        return;
    listing_ = std::move(listing);
    // Each pane shares ownership of the whole listing while pointing at one tree inside it, so the
    // tree lives as long as the pane holds it.
    frequencies_->set_tree({listing_, &listing_->frequency_tree});
    talkgroups_->set_tree({listing_, &listing_->talkgroup_tree});
    if (listing_->details) {
        frequencies_->expand_top_level();
        talkgroups_->expand_top_level();
    }
    count_.setText(listing_->count_text());
}

} // namespace qav
