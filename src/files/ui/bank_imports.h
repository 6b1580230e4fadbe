#pragma once

#include "platform/platform.h"
#include "startup/settings.h"
#include "tables/programming.h"

class QWidget;

// The imports that take whole banks from a file. Each has the user choose the file and then runs the
// viewer.
namespace qav {

/// `icf_src_bank` is the file's bank that was chosen last time, and then the one chosen this time.
void import_icf_file(Programming& programming, const Settings& settings, int& icf_src_bank,
                     Platform& platform, QWidget* parent);
void import_mem_channels(Programming& programming, Platform& platform, QWidget* parent);
void import_mem_talkgroups(Programming& programming, Platform& platform, QWidget* parent);

} // namespace qav
