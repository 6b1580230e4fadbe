#pragma once

#include <QString>

namespace qav {

/// What the windows learn during one run and tell each other. None of it is stored.
struct RunState {
    /// Ends serial commands. CR alone once the communication dialog has been open.
    QString line_end = "\r\n";
    /// A BC898 has identified itself.
    bool scanner_found = false;
    /// Its replies to "VR" and "SI".
    QString scanner_id;
    /// The last read took a single bank, so sending all banks would wipe the others.
    bool one_bank_read = false;
};

} // namespace qav
