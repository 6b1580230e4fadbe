#pragma once

#include "platform/clock.h"
#include "startup/settings.h"
#include "tables/frequency.h"

#include <optional>

// The scanner's remote commands, without their line end, and the values in its replies.
namespace qav {

/// The front panel, by key code.
enum class Key {
    manual,
    scan,
    digit, ///< see `digit_key`
    point,
    enter,
    priority,
    lockout,
    hold,
    limit,
    search,
    weather,
    data,
    send,
    trunk,
    frequency_channel,
    step,
    mode,
    attenuator,
    line,
    automatic,
    delay,
    tone,
    bank = 23, ///< see `bank_key`
    up,
    down,
};

QString press_key(Key key);
QString hold_key(Key key);
QString digit_key(int digit);
QString bank_key(int bank);

/// Every conversation starts with these, after a key or two of its own.
inline constexpr const char* opening_commands[] = {"IDF", "CDF", "QUF"};

inline constexpr auto no_frequency = "00000000";

/// The eight digits of a frequency to 100 Hz, finer parts cut off as the sheet cuts them: 146.52 MHz gives
/// "01465200", and 0 `no_frequency`. Nothing for a frequency that eight digits cannot hold.
std::optional<QString> wire_frequency(Hertz frequency);
/// The table's form of the eight digits that the text begins with, if it does.
std::optional<QString> frequency_from_wire(QStringView text);

/// Also selects the channel for the commands that name none.
QString select_channel(int number);
QString program_channel(int number, bool trunk, const QString& digits);

/// Appends the letter for on or off: ("LO", true) gives "LON".
QString set_switch(const QString& name, bool on);

/// Whether the scanner's display can show the tag: up to `tag_length` characters of plain ASCII.
bool is_scanner_tag(QStringView tag);
/// What of a name the display can show: letters without their accents, no other character outside
/// 32..126, and no more than `tag_length` characters.
QString scanner_tag(const QString& name);
/// With the scanner's tag of the name.
QString set_bank_tag(int bank, const QString& name);

QString ask_priority(int bank);
/// Whether the scanner can report the number as a bank's priority channel, in its three digits.
constexpr bool is_priority_number(int channel)
{
    return channel >= 0 && channel <= 999;
}
std::optional<int> priority_in(const QString& reply, int bank);

bool is_refusal(const QString& reply);
bool is_bc898(const QString& reply);

/// What follows the first `key` in the replies, up to the end of that reply.
std::optional<QString> text_after(const QString& key, const QString& replies);

/// The time that the scanner needs between commands at the chosen speed.
Milliseconds pacing_delay(const Settings& settings);

} // namespace qav
