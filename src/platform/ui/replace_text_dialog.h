#pragma once

#include "platform/ui/dialog.h"

#include <functional>

class QFormLayout;

namespace qav {

/// Asks for a text to find in tags and for its replacement, and stays open for the next after Apply.
class ReplaceTextDialog : public Dialog {
public:
    ReplaceTextDialog(const QString& name, int max_length, QWidget* parent);

    std::function<void(const QString& find, const QString& replacement)> on_apply;

protected:
    /// Between the two boxes and the buttons.
    void add_options(QWidget* options);

private:
    QFormLayout* form_;
};

} // namespace qav
