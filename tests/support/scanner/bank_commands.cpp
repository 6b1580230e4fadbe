/*
 * Answers the commands for banks: each pattern below is paired with a handler that gets the
 * captured texts in `given` and reads or changes the bank memory.
 */
#include "support/scanner/commands.h"

namespace qav::test {
namespace {

QString priority_channel(ScannerState& state, const Arguments& given)
{
    int& priority = state.memory.bank(given[0]).priority;
    // No digits ask for the value: priority 7 of bank B is reported as "PC B007".
    if (given[1].isEmpty())
        return "PC " + given[0] + QString::number(priority).rightJustified(3, u'0');
    priority = given[1].toInt();
    return accepted;
}

QString set_tag(ScannerState& state, const Arguments& given)
{
    state.memory.bank(given[0]).tag = given[1];
    return accepted;
}

QString set_active_banks(ScannerState& state, const Arguments& given)
{
    (given[0] == "SB" ? state.memory.scan_banks : state.memory.search_banks) = given[1];
    return accepted;
}

} // namespace

ScannerCommands bank_commands()
{
    return {
        {R"(PC ([A-J])(\d{0,3}))", priority_channel},
        {"TA B ([A-J]) (.*)", set_tag},
        {"(SB|CB) ([A-J]+)", set_active_banks},
    };
}

} // namespace qav::test
