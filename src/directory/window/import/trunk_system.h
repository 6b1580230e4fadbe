#pragma once

#include "directory/window/selection.h"
#include "platform/messages.h"
#include "tables/bandplans.h"

// Puts a trunked system into the target bank. What does not fit is left out.
namespace qav {

/// The ticked site frequencies. Where control channels are enough, they take free channels; a system that
/// needs all its frequencies overwrites the channels it needs.
void create_site250(const ImportSelection& selection, Programming& programming, const Bandplan& plan);

/// The bank's name, trunk type, base configurations, ticked talkgroups and settings.
void create_data250(const ImportSelection& selection, Programming& programming, Messages& messages);

} // namespace qav
