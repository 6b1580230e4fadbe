#pragma once

#include "platform/ui/dialog.h"
#include "startup/settings.h"

namespace qav {

/// Chooses the values that a channel gets when its frequency is entered.
class DefaultDataDialog final : public Dialog {
public:
    explicit DefaultDataDialog(Settings& settings, QWidget* parent = nullptr);
};

} // namespace qav
