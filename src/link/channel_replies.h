#pragma once

#include "tables/channel.h"

// Each takes what one reply says into the channel, and gives whether the reply was the one expected.
// What the reply does not mention stays as it was.
namespace qav {

/// What the reply to "MA" has to hold to be about that channel.
QString channel_marker(int number);

/// The frequency and the flags.
bool parse_channel(const QString& reply, int number, Channel& channel);
bool parse_mode(const QString& reply, Channel& channel);
bool parse_step(const QString& reply, Channel& channel);
bool parse_tone(const QString& reply, Channel& channel);

} // namespace qav
