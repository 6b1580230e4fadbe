#pragma once

#include <chrono>
#include <functional>

namespace qav {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// The passing of time, for code that waits in a straight line.
class Clock {
public:
    using Condition = std::function<bool()>;

    virtual ~Clock() = default;

    /// Time since some fixed moment; it never jumps.
    virtual Milliseconds now() const = 0;

    /// Waits until `done` holds (true) or the whole of `limit` has passed (false). Events are handled
    /// meanwhile, and `done` is asked after each, so a button or a received byte ends the wait at once.
    virtual bool wait_until(const Condition& done, Milliseconds limit) = 0;

    void pause(Milliseconds length)
    {
        wait_until([] { return false; }, length);
    }
};

/// Real time. It sleeps in an event loop and uses no processor while it does.
class SystemClock final : public Clock {
public:
    Milliseconds now() const override;
    bool wait_until(const Condition& done, Milliseconds limit) override;
};

} // namespace qav
