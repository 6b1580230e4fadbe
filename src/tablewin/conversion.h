#pragma once

#include "startup/settings.h"
#include "tables/channel.h"
#include "tables/frequency.h"

// Between the codes that the tables hold and the texts that the grid shows.
namespace qav {

/// "0146.5200", or without leading zeros and with at least so many decimals if the user prefers that.
QString frequency_text(Hertz frequency, const Settings& settings, int decimals = 4);

/// Empty for a channel without a frequency, and for a code that has no text.
QString shown_text(const Channel& channel, Field field, const Settings& settings);

/// What the table holds for a cell of a channel in use. A text that the column does not know counts as an
/// empty cell: stored as it is, it would later be taken for a code.
QString stored_text(const QString& cell, Field field, const Settings& settings);

} // namespace qav
