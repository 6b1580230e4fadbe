#include "support/scanner/commands.h"

namespace qav::test {

ScannerCommands general_commands()
{
    return {
        {"SI", [](ScannerState& state, const Arguments&) { return "SI " + state.model; }},
        {"VR", [](ScannerState&, const Arguments&) { return "VR1.00"; }},
        {"IDF|CDF|QUF", [](ScannerState&, const Arguments&) { return accepted; }},
        {"AC",
         [](ScannerState& state, const Arguments&) {
             state.memory = {};
             return accepted;
         }},
    };
}

} // namespace qav::test
