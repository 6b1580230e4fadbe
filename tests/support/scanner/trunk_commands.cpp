#include "support/scanner/commands.h"

namespace qav::test {
namespace {

/// By the number in "TR", from 1.
constexpr std::array type_texts = {"TYPE 1",    "E2-800",      "E2-900",   "E2-UHF", "E2-VHF",
                                   "EDCS WIDE", "EDCS NARROW", "EDCS SCT", "LT"};

/// A command whose first argument is the bank.
ScannerCommand for_bank(const QString& pattern, QString (*handler)(ScannerTrunkSystem&, const Arguments&))
{
    return {pattern, [=](ScannerState& state, const Arguments& given) {
                return handler(state.memory.bank(given[0]).trunk, given);
            }};
}

ScannerCommand flag(const QString& name, bool ScannerTrunkSystem::*setting)
{
    return switch_command(name, [=](ScannerState& state) -> bool& {
        return state.memory.bank(state.selected_trunk_bank).trunk.*setting;
    });
}

QString select_bank(ScannerState& state, const Arguments& given)
{
    state.selected_trunk_bank = given[0];
    return accepted;
}

QString report_type(ScannerTrunkSystem& system, const Arguments& given)
{
    return "TB " + given[0] + ' ' + system.type;
}

QString set_type(ScannerTrunkSystem& system, const Arguments& given)
{
    system.type = type_texts.at(given[1].toUInt() - 1);
    return accepted;
}

QString set_type_and_base(ScannerTrunkSystem& system, const Arguments& given)
{
    system.bases.at(given[3].isEmpty() ? 0 : given[3].toUInt() - 1) = given[2];
    return set_type(system, given);
}

QString report_base(ScannerTrunkSystem& system, const Arguments& given)
{
    return "BC " + given[0] + given[1] + ' ' + system.bases.at(given[1].toUInt() - 1);
}

QString set_rebanding(ScannerTrunkSystem& system, const Arguments& given)
{
    system.type = given[1] == "A" ? "E2-CUSTOM" : "E1-CUSTOM";
    system.rebanding.at(given[2].toUInt() - 1) = given[3];
    return accepted;
}

QString report_control_channel(ScannerTrunkSystem& system, const Arguments& given)
{
    return (QString("TC") + on_off(system.control_channel) + ' ' + given[0] + ' ' + system.plan).trimmed();
}

QString set_control_channel(ScannerState& state, const Arguments& given)
{
    ScannerTrunkSystem& system = state.memory.bank(given[1]).trunk;
    system.control_channel = given[0] == "N";
    system.plan = given[2];
    return accepted;
}

QString fleet_block(ScannerTrunkSystem& system, const Arguments& given)
{
    const int block = given[1].toInt();
    if (given[2].isEmpty())
        return QString("FB %1 %2 %3")
            .arg(given[0])
            .arg(block)
            .arg(system.fleet_map.at(block), 2, 10, QChar('0'));
    const int code = given[2].toInt();
    const int blocks = code < 12 ? 1 : 2 << (code - 12);
    if (block % blocks != 0)
        return refused;
    std::fill_n(system.fleet_map.begin() + block, blocks, code);
    return accepted;
}

ScannerTalkgroup& talkgroup_at(ScannerTrunkSystem& system, const QString& position)
{
    return system.talkgroups.at(10 * (position[0].unicode() - 'A') + position[1].digitValue());
}

QString talkgroup_id(ScannerTrunkSystem& system, const Arguments& given)
{
    ScannerTalkgroup& talkgroup = talkgroup_at(system, given[1]);
    if (given[2].isEmpty())
        return QString("TG %1 %2 %3")
            .arg(given[0], given[1], talkgroup.id.isEmpty() ? "------" : talkgroup.id);
    if (given[2] == "0")
        talkgroup = {};
    else
        talkgroup.id = given[2];
    return accepted;
}

QString set_beep_alert(ScannerState& state, const Arguments& given)
{
    talkgroup_at(state.memory.bank(given[1]).trunk, given[2]).beep_alert = given[0] == "N";
    return accepted;
}

} // namespace

ScannerCommands trunk_commands()
{
    return {
        {"TBN ?([A-J])", select_bank},
        for_bank("TB ([A-J])", report_type),
        for_bank("TR ([A-J]) ([1-36-9])", set_type),
        for_bank(R"(TR ([A-J]) ([45]) (\d{8} \d{4} \d{3})(?: ([1-3]))?)", set_type_and_base),
        for_bank("BC ([A-J])([1-3])", report_base),
        for_bank(R"(CP ([A-J]) ([AB]) ([12]) (\d{8} \d{8} \d{4} \d{4} [+-]))", set_rebanding),
        for_bank("TC ([A-J])", report_control_channel),
        {"TC([NF]) ([A-J])(?: (P[1-4]))?", set_control_channel},
        flag("BT", &ScannerTrunkSystem::status_bit),
        flag("TD", &ScannerTrunkSystem::end_code),
        flag("AF", &ScannerTrunkSystem::decimal_ids),
        for_bank(R"(FB ([A-J]) ([0-7])(?: (0\d|1[0-4]))?)", fleet_block),
        for_bank(R"(TG ([A-J]) ([A-J]\d)(?: ([-\w]+))?)", talkgroup_id),
        {R"(BA([NF]) I ([A-J]) ([A-J]\d))", set_beep_alert},
    };
}

} // namespace qav::test
