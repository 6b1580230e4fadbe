#include "support/scanner/commands.h"

namespace qav::test {

ScannerCommand switch_command(const QString& name, std::function<bool&(ScannerState&)> setting)
{
    return {name + "([NF]?)", [=](ScannerState& state, const Arguments& given) {
                if (given[0].isEmpty())
                    return name + on_off(setting(state));
                setting(state) = given[0] == "N";
                return accepted;
            }};
}

QString answer(ScannerState& state, const QString& command)
{
    static const ScannerCommands families[] = {
        general_commands(), setting_commands(), panel_commands(), key_commands(),
        channel_commands(), bank_commands(),    trunk_commands(),
    };
    for (const ScannerCommands& family : families) {
        for (const auto& [pattern, handler] : family) {
            const auto match = pattern.match(command);
            if (!match.hasMatch())
                continue;
            Arguments given = match.capturedTexts().sliced(1);
            given.resize(pattern.captureCount());
            return handler(state, given);
        }
    }
    return refused;
}

} // namespace qav::test
