#include "platform/port.h"

#include "platform/text.h"

namespace qav {

bool Port::send(QStringView command, QStringView line_end)
{
    const bool ends_line = !line_end.isEmpty() &&
                           std::ranges::all_of(line_end, [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (!is_plain_ascii(command) || !ends_line)
        return false;
    return write(command.toLatin1() + line_end.toLatin1());
}

} // namespace qav
