#include "tablewin/direct_tune.h"

#include "platform/numbers.h"

namespace qav {

void direct_tune(int channel_number, Ports& ports, const Settings& settings, const RunState& run_state)
{
    // Three digits hold the channels of the sheet's banks, the dummy bank's included.
    if (channel_number < 1 || channel_number > 999)
        return;
    const auto port = ports.port(settings.com_port, settings.com_baud);
    if (port->open())
        port->send("MA" + zero_padded(channel_number, 3), run_state.line_end);
}

} // namespace qav
