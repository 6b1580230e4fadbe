#pragma once

#include "tables/channel.h"
#include "tables/trunk_tables.h"

#include <QStringList>

#include <optional>

// The commands that set a channel from its fields. Nothing for a field without a listed code.
namespace qav {

std::optional<QString> set_step(const Channel& channel);
std::optional<QString> set_delay(const Channel& channel);
std::optional<QString> set_mode(const Channel& channel);
/// A field that holds no number sets none; nothing for a number that is no tone code.
std::optional<QString> set_tone(const Channel& channel);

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
