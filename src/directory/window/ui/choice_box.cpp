/*
 * Shows a set of choices in a drop-down list and reports what the user picks. The callback hangs
 * on a signal that Qt sends for the user's choices only, so display can set the current row
 * without setting it off.
 */
#include "directory/window/ui/choice_box.h"

namespace qav {

ChoiceBox::ChoiceBox(const QString& name, std::function<void(int)> on_chosen)
{
    setObjectName(name);
    // The directory's names must not stretch the window.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, std::move(on_chosen));
}

void ChoiceBox::display(const Choices& choices)
{
    if (choices.rows != rows_) {
        rows_ = choices.rows;
        clear();
        for (const auto& row : rows_)
            addItem(row.text);
    }
    // Must follow the refill, which changes the current row.
    setCurrentIndex(choices.current);
    setEnabled(choices.offers_any());
    setToolTip(choices.id() ? plain_tool_tip(choices.text()) : QString());
}

QString plain_tool_tip(const QString& text)
{
    // The nobr tag makes Qt read the tool tip as rich text, where the escaped signs show as
    // themselves, and keeps it on one line.
    return "<nobr>" + text.toHtmlEscaped() + "</nobr>";
}

} // namespace qav
