#pragma once

#include <functional>

class QWidget;

namespace qav {

/// Runs the Memory Manager for whole banks over the given window. It changes the tables itself.
using ManageBanks = std::function<void(QWidget* parent)>;

} // namespace qav
