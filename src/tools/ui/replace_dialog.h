#pragma once

#include "platform/messages.h"
#include "platform/ui/replace_text_dialog.h"
#include "tables/programming.h"

namespace qav {

/// Replaces a piece of text in the channels' tags.
class ReplaceDialog final : public ReplaceTextDialog {
public:
    ReplaceDialog(Programming& programming, int cur_bank, Messages& messages, QWidget* parent = nullptr);
};

} // namespace qav
