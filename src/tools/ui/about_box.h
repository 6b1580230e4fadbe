#pragma once

#include "platform/clock.h"
#include "platform/ui/dialog.h"

namespace qav {

/// Names the program, its maker and the scanner last heard from.
class AboutBox final : public Dialog {
public:
    AboutBox(const QString& scanner_id, Clock& clock, QWidget* parent = nullptr);

private:
    void shrink_away();

    Clock& clock_;
    bool shrinking_ = false;
};

} // namespace qav
