#pragma once

#include "platform/messages.h"
#include "tables/programming.h"

namespace qav {

/// Sorts channels `from`..`to` by frequency. Equal frequencies keep their order, and comments stay at their
/// channel numbers. Channels without a frequency go to the end; sorting up also empties them.
void sort_bank_up(Bank& bank, int from, int to);
void sort_bank_down(Bank& bank, int from, int to);

/// EDACS and LTR systems number their channels by their order in the bank, so there the user is asked first.
/// Gives whether the sort is called off.
bool warn_edacs_sort(const Programming& programming, int bank, Messages& messages);

} // namespace qav
