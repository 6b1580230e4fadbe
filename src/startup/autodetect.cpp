/*
 * Lists the ports that open at the first speed, then asks each of those at every speed for its
 * model and keeps the latest reply. A match does not end the search, so a later match replaces an
 * earlier one. A stop returns what was found up to then.
 */
#include "startup/autodetect.h"

#include "platform/text.h"
#include "startup/settings_files.h"

namespace qav {
namespace {

QString probe(Port& port, Clock& clock, const QString& line_end, const Clock::Condition& stopped)
{
    if (!port.open())
        return {};
    // Twice, because the first may follow rubbish sent at another speed.
    for (int request = 0; request < 2 && !stopped(); ++request) {
        port.send(u"SI", line_end);
        // One speed costs up to 400 ms, two waits of 200 ms, unless the stop condition cuts them
        // short.
        clock.wait_until(stopped, 200ms);
    }
    return from_windows_1252(port.read());
}

} // namespace

Detection autodetect(Ports& ports, Clock& clock, const QString& line_end, const Clock::Condition& stopped)
{
    std::vector<int> free_ports;
    for (int number = Ports::first; number <= Ports::last; ++number)
        if (ports.port(number, baud_rates.front())->open())
            free_ports.push_back(number);

    Detection detection;
    for (const int number : free_ports) {
        for (const int baud : baud_rates) {
            if (stopped())
                return detection;
            detection.last_reply = probe(*ports.port(number, baud), clock, line_end, stopped);
            if (detection.last_reply.contains("BC") && detection.last_reply.contains("898T"))
                detection.found = {number, baud};
        }
    }
    return detection;
}

} // namespace qav
