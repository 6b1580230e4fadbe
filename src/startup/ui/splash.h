#pragma once

#include "platform/ui/dialog.h"

#include <QTimer>

namespace qav {

/// The opening picture. It unrolls from a thin strip, stays for a second and closes itself.
class Splash final : public Dialog {
public:
    Splash();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void grow();

    int height_twips_ = 10;
    QTimer grow_timer_;
    QTimer close_timer_;
};

} // namespace qav
