#pragma once

#include "platform/rearrange.h"
#include "tables/programming.h"

// Copying, moving and swapping channels and whole banks.
namespace qav {

/// Two runs of `count` channels, each given by the `channel_number` of its first.
struct ChannelRuns {
    int from = 1;
    int to = 1;
    int count = 1;
};

/// Whether neither run leaves its bank or, with `across_banks`, the scanner's channels. No run reaches from
/// those into the dummy bank, which is never saved.
bool runs_fit(const ChannelRuns& runs, bool across_banks);

/// Comments go with their channels. The runs must fit and may overlap; in a swap the channels that give way
/// then take the places left free, so none is lost.
void rearrange_channels(Programming& programming, Rearrangement how, const ChannelRuns& runs);

/// What a bank operation carries.
struct BankData {
    bool frequencies = false;
    bool bank_tag = false;
    bool trunk_ids = false;
    bool trunk_settings = false;
};

/// Between banks 0..9 and the dummy bank.
void rearrange_banks(Programming& programming, Rearrangement how, int from, int to, const BankData& data);

} // namespace qav
