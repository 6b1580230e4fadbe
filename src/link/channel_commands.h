#pragma once

#include "tables/channel.h"
#include "tables/trunk_tables.h"

#include <QStringList>

#include <optional>

// The commands that set a channel from its fields. Nothing for a field without a listed code.
namespace qav {

/// The eight digits that the frequency goes out as, by its value as the sheet shows it: those of the empty
/// channel for a text without one. Nothing for a value that eight digits cannot hold.
std::optional<QString> frequency_digits(const Channel& channel);
/// Whether the text is one that the program itself writes for no frequency: empty, "Empty" or zero.
bool means_no_frequency(const QString& text);

std::optional<QString> set_step(const Channel& channel);
std::optional<QString> set_delay(const Channel& channel);
std::optional<QString> set_mode(const Channel& channel);

/// The tone code by the field's value, as the sheet shows it: 0..154, or 160..314 for the "L" form that the
/// scanner reports as "012L". A field that holds no number has none, 0; nothing for a number that is no code.
std::optional<int> tone_of(const Channel& channel);
/// "CS" and three digits, and the "L" of its form.
QString set_tone(int code);

/// Whether band plan A has the channel's step at its frequency.
bool step_suits_band(const Channel& channel);

/// The keys that enter eight frequency digits, one for each pause. A zero that is not typed is empty.
QStringList frequency_keys(const QString& digits);

/// "TR" with the type's number alone; a rebanded type has that of its plain kin.
std::optional<QString> set_trunk_type(int bank, TrunkType type);

/// The "TR" that makes a bank fit to take channels or talkgroups, with a stock base for UHF and VHF.
/// The rebanded types get none.
std::optional<QString> preset_trunk_type(int bank, TrunkType type);

} // namespace qav
