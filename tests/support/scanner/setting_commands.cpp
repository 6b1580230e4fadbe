#include "support/scanner/commands.h"

namespace qav::test {
namespace {

QString& limit(ScannerState& state, const QString& name, const QString& bank)
{
    return name == "LL" ? state.memory.bank(bank).lower_limit : state.memory.bank(bank).upper_limit;
}

QString report_limit(ScannerState& state, const Arguments& given)
{
    return given[0] + limit(state, given[0], given[1]) + ' ' + given[1];
}

QString set_limit(ScannerState& state, const Arguments& given)
{
    limit(state, given[0], given[2]) = given[1];
    return accepted;
}

QString set_search_tag(ScannerState& state, const Arguments& given)
{
    state.memory.bank(given[0]).search_tag = given[1];
    return accepted;
}

QString dimmer(ScannerState& state, const Arguments& given)
{
    if (given[0].isEmpty())
        return "LT" + state.memory.dimmer;
    state.memory.dimmer = given[0];
    return accepted;
}

QString fips_code(ScannerState& state, const Arguments& given)
{
    QString& code = state.memory.fips_codes.at(given[0].toUInt());
    if (given[1].isEmpty())
        return "FIPS " + given[0] + ' ' + (code.isEmpty() ? "------" : code);
    code = given[1] == "000000" ? QString() : given[1];
    return accepted;
}

ScannerCommand flag(const QString& name, bool ScannerMemory::*setting)
{
    return switch_command(name, [=](ScannerState& state) -> bool& { return state.memory.*setting; });
}

} // namespace

ScannerCommands setting_commands()
{
    return {
        {"(LL|LU) ([A-J])", report_limit},         {R"((LL|LU)(\d{8}) ([A-J]))", set_limit},
        {"TA S ([A-J]) (.*)", set_search_tag},     {"LT([NFD]?)", dimmer},
        flag("WA", &ScannerMemory::weather_alert), flag("EL", &ScannerMemory::entry_lock),
        flag("DS", &ScannerMemory::data_skip),     {R"(FP (0\d|1[0-5])(?: (\d{6}))?)", fips_code},
    };
}

} // namespace qav::test
