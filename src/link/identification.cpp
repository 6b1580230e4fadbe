/*
 * Greets the scanner and checks that the right model answers. `start_conversation` sends a paced
 * burst of commands to bring it to a known state, then keeps its replies to two questions as
 * `scanner_id`. `detect_scanner` makes sure of the port before it asks for the model, and records
 * a success in the run state.
 */
#include "link/identification.h"

#include "link/protocol.h"
#include "link/trace.h"

namespace qav {
namespace {

/// Opens the port if need be: the cable may have been put back since.
bool port_is_usable(Transfer& transfer)
{
    const Status opened = transfer.scanner.open();
    if (!opened) {
        const QStringList lines = {
            "Another device/software is using the comport or the selected comport is not available in you "
            "system.",
            "Close the other software or select the right comport in communication setup.",
            opened.error().text};
        transfer.messages.tell(lines.join(transfer.run_state.line_end), {}, Icon::critical);
    }
    return bool(opened);
}

bool answers_as_bc898(Transfer& transfer)
{
    Conversation& scanner = transfer.scanner;
    // Asks twice and searches both replies together, so one lost or garbled reply does not make
    // the scanner count as absent.
    const QString first = scanner.ask_and_wait("SI", 300ms);
    const QString second = scanner.ask_and_wait("SI", 300ms);
    if (!scanner.is_open() && !scanner.stopped())
        transfer.messages.tell(QString("Com error %1").arg(int(ErrorNumber::other)));
    return is_bc898(first + second);
}

} // namespace

void start_conversation(Transfer& transfer)
{
    Conversation& scanner = transfer.scanner;
    if (const Status opened = scanner.open(); !opened)
        transfer.messages.tell(port_unavailable(opened.error()));

    // With the opening commands this sends KEY00, MA001, IDF, CDF, QUF and MA001 again.
    QStringList burst = {press_key(Key::manual), select_channel(1)};
    for (const char* command : opening_commands)
        burst << command;
    burst << select_channel(1);
    for (const QString& command : burst) {
        scanner.pause(transfer.step_delay());
        scanner.send(command);
    }
    // The loop pauses before each command, so the last one needs this pause before the first
    // question.
    scanner.pause(transfer.step_delay());

    const QString version = scanner.ask_and_wait("VR", transfer.step_delay());
    const QString model = scanner.ask_and_wait("SI", transfer.step_delay());
    // Replies cut off by a stop must not replace the `scanner_id` or its file.
    if (scanner.stopped())
        return;
    transfer.run_state.scanner_id = version + model;
    Trace(transfer.folder, "version.ini").write(transfer.run_state.scanner_id);
}

bool detect_scanner(Transfer& transfer, const QString& complaint)
{
    const bool scanner_detected = port_is_usable(transfer) && answers_as_bc898(transfer);
    // Tested before the complaint, since a stop can also be why no answer came.
    if (transfer.scanner.stopped())
        return false;
    if (scanner_detected)
        transfer.run_state.scanner_found = true;
    else
        transfer.messages.tell(complaint, {}, Icon::critical);
    return scanner_detected;
}

} // namespace qav
