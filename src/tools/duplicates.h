#pragma once

#include "platform/platform.h"
#include "tables/programming.h"

namespace qav {

/// Each reports the pairs of channels with one frequency, in a message and in dupl.txt, until the user
/// cancels: in one bank, in the scanner's ten, or only those that also share a tone.
void find_dupes_bank(const Programming& programming, int bank, Platform& platform);
void find_dupes_all(const Programming& programming, Platform& platform);
void find_dupes_tone(const Programming& programming, Platform& platform);

/// Empties every channel whose frequency an earlier one of the bank has.
void remove_duplicates(Bank& bank);

} // namespace qav
