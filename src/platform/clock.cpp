#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace qav {
namespace {

using std::chrono::steady_clock;

/// False if the program is ending, when no event loop can run any more.
bool run_events(const Clock::Condition& done, Milliseconds limit)
{
    QEventLoop loop;
    QTimer::singleShot(limit, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Quit only once: under a message box this loop cannot end yet, and each quit() wakes the thread.
    bool quitting = false;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (!quitting && done()) {
                             quitting = true;
                             loop.quit();
                         }
                     });
    return loop.exec() == 0;
}

} // namespace

Milliseconds SystemClock::now() const
{
    return std::chrono::duration_cast<Milliseconds>(steady_clock::now().time_since_epoch());
}

bool SystemClock::wait_until(const Condition& done, Milliseconds limit)
{
    const auto deadline = steady_clock::now() + limit;
    while (!done()) {
        const auto left = std::chrono::ceil<Milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms || !run_events(done, left))
            return false;
    }
    return true;
}

} // namespace qav
