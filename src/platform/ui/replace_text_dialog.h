#pragma once

#include "platform/ui/dialog.h"

#include <functional>

namespace qav {

/// Asks for a text to find in tags and for its replacement, and stays open for the next after Apply.
class ReplaceTextDialog : public Dialog {
public:
    using Replace = std::function<void(const QString& find, const QString& replacement)>;

    /// `options`, if any, go between the two boxes and the buttons.
    ReplaceTextDialog(const QString& name, int max_length, Replace replace, QWidget* parent,
                      QWidget* options = nullptr);
};

} // namespace qav
