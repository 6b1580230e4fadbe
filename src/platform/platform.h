#pragma once

#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/port.h"
#include "platform/program_folder.h"
#include "platform/secrets.h"

namespace qav {

/// The world outside the program. main() supplies the real one, a test its own.
struct Platform {
    ProgramFolder folder;
    Messages& messages;
    FileDialogs& file_dialogs;
    Ports& ports;
    Clock& clock;
    Secrets& secrets;
};

} // namespace qav
