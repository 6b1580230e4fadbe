#pragma once

#include "platform/clock.h"

#include <map>

namespace qav::test {

/// Time that passes only by waiting, and takes none.
class VirtualClock final : public Clock {
public:
    Milliseconds now() const override { return now_; }

    bool wait_until(const Condition& done, Milliseconds limit) override
    {
        const Milliseconds deadline = now_ + limit;
        while (!done()) {
            if (events_.empty() || events_.begin()->first > deadline) {
                now_ = std::max(now_, deadline);
                return false;
            }
            const auto event = events_.extract(events_.begin());
            now_ = std::max(now_, event.key());
            event.mapped()();
        }
        return true;
    }

    /// Has something happen in the middle of a later wait: a reply, a click on STOP.
    void after(Milliseconds delay, std::function<void()> event)
    {
        events_.emplace(now_ + delay, std::move(event));
    }

private:
    Milliseconds now_{};
    std::multimap<Milliseconds, std::function<void()>> events_;
};

} // namespace qav::test
