#pragma once

#include <QStringList>

#include <array>
#include <ostream>

namespace qav::test {

/// Values are kept as the wire has them, so that the simulation owes nothing to the program's tables.
struct ScannerChannel {
    QString frequency = "00000000";
    QString mode = "FM";
    QString step = "AUTO";
    QString tone = "000";
    bool trunk = false;
    bool delay = false;
    bool lockout = false;
    bool attenuator = false;
    bool record = false;

    bool operator==(const ScannerChannel&) const = default;
};

/// For failed expectations: "04061125 NFM AUTO 000 trunk", followed by the other flags that are on.
inline void PrintTo(const ScannerChannel& channel, std::ostream* out)
{
    QStringList words = {channel.frequency, channel.mode, channel.step, channel.tone};
    const std::pair<bool, const char*> flags[] = {{channel.trunk, "trunk"},
                                                  {channel.delay, "delay"},
                                                  {channel.lockout, "lockout"},
                                                  {channel.attenuator, "attenuator"},
                                                  {channel.record, "record"}};
    for (const auto& [on, name] : flags)
        if (on)
            words << name;
    *out << words.join(u' ').toStdString();
}

struct ScannerTalkgroup {
    QString id;
    bool beep_alert = false;
    bool record = false;

    bool operator==(const ScannerTalkgroup&) const = default;
};

struct ScannerTrunkSystem {
    static constexpr auto no_base = "00000000 0000 000";

    QString type; ///< as "TB" reports it
    bool control_channel = false;
    QString plan; ///< "P1".."P4"
    bool status_bit = false;
    bool end_code = false;
    bool decimal_ids = false;
    std::array<QString, 3> bases{no_base, no_base, no_base};
    std::array<QString, 2> rebanding;
    std::array<int, 8> fleet_map{};
    std::array<ScannerTalkgroup, 100> talkgroups; ///< by 10 * list + slot

    bool operator==(const ScannerTrunkSystem&) const = default;
};

struct ScannerBank {
    QString tag;
    int priority = 0;
    ScannerTrunkSystem trunk;
    QString search_tag;
    QString lower_limit = "00000000";
    QString upper_limit = "00000000";

    bool operator==(const ScannerBank&) const = default;
};

/// What has been programmed, and what "AC" wipes.
struct ScannerMemory {
    ScannerChannel& channel(int number) { return channels.at(std::size_t(number - 1)); }
    ScannerBank& bank(QStringView letter) { return banks.at(std::size_t(letter.front().unicode() - 'A')); }

    std::array<ScannerChannel, 500> channels;
    std::array<ScannerBank, 10> banks;
    QString scan_banks = "ABCDEFGHIJ";
    QString search_banks = "A";
    QString dimmer = "N";
    bool weather_alert = false;
    bool entry_lock = false;
    bool data_skip = false;
    std::array<QString, 16> fips_codes;

    bool operator==(const ScannerMemory&) const = default;
};

/// By the numbers that "MD" reports.
enum class Activity { scan = 0, search = 2, manual = 9 };

struct ScannerState {
    ScannerChannel& channel()
    {
        return activity == Activity::search ? searched : memory.channel(selected_channel);
    }

    ScannerMemory memory;
    QString model = "BC898T";
    Activity activity = Activity::manual;
    int selected_channel = 1;
    ScannerChannel searched; ///< mode and step of the search
    bool squelch_open = false;
    QString voice_frequency = "00000000";
    QString selected_trunk_bank = "A";
    QString typed;    ///< digits and point, until E is pressed
    QString key_path; ///< the digits, "." and "E" pressed since DATA opened the menu
    bool in_menu = false;
};

/// A few channels in banks A and B, and a trunked system in bank C.
ScannerMemory sample_memory();

} // namespace qav::test
