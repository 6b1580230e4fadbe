#pragma once

#include "directory/window/choices.h"

#include <QComboBox>

namespace qav {

/// A drop-down list that shows `Choices`, and is disabled while they offer nothing.
class ChoiceBox final : public QComboBox {
public:
    ChoiceBox(const QString& name, std::function<void(int row)> on_chosen);

    void display(const Choices& choices);

private:
    std::vector<Choices::Row> rows_;
};

/// A tool tip that shows a text from outside as it is.
QString plain_tool_tip(const QString& text);

} // namespace qav
