#pragma once

#include "tables/programming.h"

// Changes to the channels of one bank. Comments always stay at their channel numbers, and a range whose `to`
// lies before its `from` is empty.
namespace qav {

void clear_lines(Bank& bank, int from, int to);

/// Empties the range by moving the channels from there on down; the last ones drop out of the bank.
void insert_lines(Bank& bank, int from, int to);
/// The first used channel that such an insertion would drop.
std::optional<int> first_dropped(const Bank& bank, int from, int to);

/// Both move the later channels up.
void remove_lines(Bank& bank, int from, int to);
void remove_empty_lines(Bank& bank);

void clear_locked_out(Bank& bank);

/// Both first cut the tags to 16 characters.
void trim_tags(Bank& bank);
void center_tags(Bank& bank);

} // namespace qav
