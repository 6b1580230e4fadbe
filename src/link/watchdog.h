#pragma once

#include "link/transfer.h"

namespace qav {

/// How one try at a channel ended: with all its replies, or at the first that did not come.
using Attempt = Result<std::monostate, NoReply>;

/// Awaits the reply to the command and shows the state.
Reply exchange(Transfer& transfer, const QString& command, XferState state);

/// Runs `attempt`, and after each silence resets the port and runs it again, ten times in all.
bool with_retries(Transfer& transfer, const std::function<Attempt()>& attempt);

} // namespace qav
