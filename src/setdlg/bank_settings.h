#pragma once

#include "setdlg/settings_link.h"
#include "tables/programming.h"

// Bank tags and priority channels. Nothing is sent unless all of it can be.
namespace qav {

using BankNames = decltype(Programming::bank_names);
using PriorityChannels = decltype(Programming::prio_channels);

/// Fails for a tag that the scanner's display cannot hold. `owner` is what the message calls it.
Status check_tag(const QString& owner, const QString& tag);

Status send_bank_tags(SettingsLink& link, const BankNames& names);

/// What was read before a failure stays.
Status read_priority_channels(SettingsLink& link, PriorityChannels& channels);
Status send_priority_channels(SettingsLink& link, const PriorityChannels& channels);

} // namespace qav
