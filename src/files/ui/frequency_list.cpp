/*
 * Shows a list of strings with a heading, a count and a button to clear it, and moves entries to
 * another such list. The entries live in the model alone. The count label does not follow the
 * model by itself, so the methods that change the entries refresh it.
 */
#include "files/ui/frequency_list.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace qav {

FrequencyList::FrequencyList(const QString& name, const QString& heading)
    : model_(new QStringListModel(this)), view_(described<QListView>(name + "_list", heading)),
      count_(plain_label(name + "_count", "0"))
{
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A file that is one long line can bring a million entries.
    view_->setUniformItemSizes(true);
    // The view lays out 1000 entries at a time and handles events in between, so a huge list does
    // not block the window.
    view_->setLayoutMode(QListView::Batched);
    view_->setBatchSize(1000);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(heading), 0, 0, 1, 2);
    layout->addWidget(view_, 1, 0, 1, 2);
    layout->addWidget(button(name + "_clear_button", "Clear ^", [this] { set_entries({}); }), 2, 0);
    layout->addWidget(count_, 2, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
}

QStringList FrequencyList::entries() const
{
    return model_->stringList();
}

void FrequencyList::set_entries(const QStringList& entries)
{
    model_->setStringList(entries);
    show_count();
}

bool FrequencyList::move_selected_to(FrequencyList& other)
{
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    move_rows(selected.first().row(), 1, other);
    return true;
}

void FrequencyList::move_first_to(FrequencyList& other, qsizetype count)
{
    // Limited to the entries there are: asked for 50 with 12 in the list, it moves 12, and from an
    // empty list it moves none.
    move_rows(0, int(std::min<qsizetype>(count, model_->rowCount())), other);
}

void FrequencyList::pass_double_clicks_to(FrequencyList& other)
{
    // `other` is the context of the connection, which therefore ends when that list is destroyed.
    connect(view_, &QListView::doubleClicked, &other, [this, &other] { move_selected_to(other); });
}

void FrequencyList::move_rows(int first, int count, FrequencyList& other)
{
    // The rows must exist, as `sliced()` requires. They are copied to `other` before they are
    // removed here, since afterwards the model could no longer supply them.
    other.set_entries(other.entries() + entries().sliced(first, count));
    model_->removeRows(first, count); // keeps the scroll position, for picking one after another
    show_count();
}

void FrequencyList::show_count()
{
    count_->setNum(model_->rowCount());
}

} // namespace qav
