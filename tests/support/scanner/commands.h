#pragma once

#include "support/scanner/state.h"

#include <QRegularExpression>

#include <functional>
#include <vector>

// What the simulated scanner understands. A new family of commands gets a file and a line in `answer`.
namespace qav::test {

/// The pattern's groups, from 0. One that took no part is empty.
using Arguments = QStringList;

struct ScannerCommand {
    /// Carries the command out and gives the reply, without its CR.
    using Handler = std::function<QString(ScannerState&, const Arguments&)>;

    /// The pattern has to match the whole command.
    ScannerCommand(const QString& pattern, Handler handler)
        : pattern(QRegularExpression::anchoredPattern(pattern)), handler(std::move(handler))
    {
    }

    QRegularExpression pattern;
    Handler handler;
};
using ScannerCommands = std::vector<ScannerCommand>;

inline const QString accepted = "OK";
inline const QString refused = "ERR";

ScannerCommands general_commands();
ScannerCommands setting_commands();
ScannerCommands panel_commands();
ScannerCommands key_commands();
ScannerCommands channel_commands();
ScannerCommands bank_commands();
ScannerCommands trunk_commands();

/// `name` alone reports the switch; with "N" or "F" it sets it.
ScannerCommand switch_command(const QString& name, std::function<bool&(ScannerState&)> setting);

inline QChar on_off(bool on)
{
    return on ? u'N' : u'F';
}

/// Carries out the first command that matches; any other is refused.
QString answer(ScannerState& state, const QString& command);

} // namespace qav::test
