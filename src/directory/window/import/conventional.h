#pragma once

#include "directory/window/selection.h"
#include "tables/bandplans.h"

namespace qav {

/// The first channel after `number` that has no frequency; above `chans_per_bank` if there is none.
int next_free_channel(const Bank& bank, int number);

/// Puts a frequency into a channel as if into an empty one: nothing that the channel held before is left to
/// reach the scanner. The mode is the one that the plan gives a typed frequency.
Channel& imported_channel(Channel& channel, const QString& frequency, const Bandplan& plan);

/// The tone code for one of the directory's tone texts; empty if the scanner has no such tone.
QString imported_tone(const QString& text);

/// Puts the ticked conventional frequencies into the free channels of the target bank, as many as fit, and
/// names the bank.
void maak_detemp250(const ImportSelection& selection, Programming& programming, const Bandplan& plan);

} // namespace qav
