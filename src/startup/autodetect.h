#pragma once

#include "platform/clock.h"
#include "platform/port.h"

#include <optional>

namespace qav {

struct Detection {
    struct Line {
        int port;
        int baud;
    };
    /// The last port and speed at which a BC898T answered.
    std::optional<Line> found;
    /// What the last probe received, which may tell the user what is on that port instead.
    QString last_reply;
};

/// Asks every free port at every speed for its model. Ends as soon as `stopped` holds.
Detection autodetect(Ports& ports, Clock& clock, const QString& line_end, const Clock::Condition& stopped);

} // namespace qav
