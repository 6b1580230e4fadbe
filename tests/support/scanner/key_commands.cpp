#include "support/scanner/commands.h"

namespace qav::test {
namespace {

QString type(ScannerState& state, const QString& character)
{
    (state.in_menu ? state.key_path : state.typed) += character;
    return accepted;
}

QString enter(ScannerState& state, const Arguments&)
{
    if (state.in_menu)
        return type(state, "E");
    const QString typed = std::exchange(state.typed, {});
    if (typed.contains(u'.'))
        state.channel().frequency = typed.section(u'.', 0, 0).rightJustified(4, u'0', true) +
                                    typed.section(u'.', 1, 1).leftJustified(4, u'0', true);
    return accepted;
}

QString open_menu(ScannerState& state, const Arguments&)
{
    state.in_menu = true;
    state.key_path.clear();
    return accepted;
}

/// Outside the menu this key starts the search. The only menu item that is simulated is a talkgroup's record
/// flag.
QString leave_menu(ScannerState& state, const Arguments&)
{
    static const QRegularExpression record_flag(R"(^22(\d)3(\d)\.(\d)E3([12])$)");
    const auto path = record_flag.match(std::exchange(state.key_path, {}));
    if (!std::exchange(state.in_menu, false))
        state.activity = Activity::search;
    if (path.hasMatch()) {
        const auto index = [&](int group) { return (path.captured(group).toUInt() + 9) % 10; }; // 0 is ten
        auto& talkgroups = state.memory.banks.at(index(1)).trunk.talkgroups;
        talkgroups.at(10 * index(2) + path.captured(3).toUInt()).record = path.captured(4) == "1";
    }
    return accepted;
}

} // namespace

ScannerCommands key_commands()
{
    return {
        {R"(KEY02 (\d))", [](ScannerState& state, const Arguments& given) { return type(state, given[0]); }},
        {"KEY03", [](ScannerState& state, const Arguments&) { return type(state, "."); }},
        {"KEY04", enter},
        {"KEY09", leave_menu},
        {"KEY11", open_menu},
        {R"(KEY(?:0[013-9]|1\d|2[0145])H?)", [](ScannerState&, const Arguments&) { return accepted; }},
    };
}

} // namespace qav::test
