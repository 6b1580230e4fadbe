/*
 * Builds a grid of buttons for the named tags and a row of commands that change many marks at
 * once. A button made by changing_button first changes the shared filters, then recolours the
 * whole grid through display(). Apply is made without that step and only has the browser refill
 * itself. The filters belong to the browser and are held by reference, so the browser must outlive
 * the page.
 */
#include "directory/window/ui/tag_filter_page.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qav {
namespace {

constexpr int columns = 5;

QPalette palette_for(TagFilters::Marks marks)
{
    // Met but switched off: an empty palette sets no colours, so the button falls back to its
    // inherited look.
    if (marks.met && !marks.on)
        return {};
    QPalette palette;
    palette.setColor(QPalette::Button, !marks.on   ? QColor(0x808080)
                                       : marks.met ? QColor(0x80FF80)
                                                   : QColor(0x00C000));
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

} // namespace

TagFilterPage::TagFilterPage(DirectoryBrowser& browser) : filters_(browser.tag_filters)
{
    auto* tags = new QGridLayout;
    for (int tag = 1; tag < TagFilters::no_tag; ++tag) {
        if (!TagFilters::is_named(tag))
            continue;
        // Counted before the button is inserted, so skipped tags leave no gap in the grid: the
        // seventh button has place 6 and goes to row 1, column 1.
        const int place = int(tag_buttons_.size());
        tag_buttons_[tag] =
            changing_button(QString("tag_%1_button").arg(tag), literal_caption(dir_tag_name(tag)),
                            [this, tag] { filters_.toggle(tag); });
        tags->addWidget(tag_buttons_[tag], place / columns, place % columns);
    }

    auto* commands = new QHBoxLayout;
    commands->addWidget(new QLabel("Filter Results:"));
    commands->addWidget(changing_button("all_on_button", "All On", [this] { filters_.switch_all(true); }));
    commands->addWidget(changing_button("all_off_button", "All Off", [this] { filters_.switch_all(false); }));
    commands->addWidget(changing_button("reset_tags_button", "Reset", [this] { filters_.clear_met(); }));
    commands->addWidget(button("apply_button", "Apply", [&browser] { browser.refill(); }));
    commands->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addLayout(tags);
}

QPushButton* TagFilterPage::changing_button(const QString& name, const QString& caption,
                                            std::function<void()> change)
{
    return button(name, caption, [this, change = std::move(change)] {
        change();
        display();
    });
}

void TagFilterPage::display()
{
    for (const auto& [tag, control] : tag_buttons_)
        control->setPalette(palette_for(filters_[tag]));
}

} // namespace qav
