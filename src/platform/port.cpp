/*
 * Checks each command and its line end before handing both to the device in one write.
 */
#include "platform/port.h"

#include "platform/text.h"

namespace qav {

bool Port::can_send(QStringView command, QStringView line_end)
{
    // all_of() holds for an empty text, hence the separate test.
    const bool ends_line = !line_end.isEmpty() &&
                           std::ranges::all_of(line_end, [](QChar c) { return c == u'\r' || c == u'\n'; });
    return is_plain_ascii(command) && ends_line;
}

bool Port::send(QStringView command, QStringView line_end)
{
    return can_send(command, line_end) && write(command.toLatin1() + line_end.toLatin1());
}

} // namespace qav
