#pragma once

#include "files/imported_banks.h"

// Banks from another memory file. What follows the sections that an import needs may be missing.
namespace qav {

/// A bank brings all 100 channels of the file, without their comments.
ImportedBanks read_mem_channels(const QString& path);

/// A bank brings its ten lists of talkgroups, without their names.
ImportedBanks read_mem_talkgroups(const QString& path);

/// Whether a bank holds a channel or a talkgroup.
bool trunk_bank_used(const Programming& programming, int bank);

} // namespace qav
