#pragma once

#include "tables/channel.h"

// The tags of channels and talkgroups, and the names of scan lists: up to `tag_length` characters.
namespace qav {

/// Whether it can be typed into a tag: printable ASCII, without the two that structure our files.
constexpr bool is_tag_character(QChar c)
{
    return c >= u' ' && c <= u'~' && c != u'"' && c != u',';
}

/// Cut to length, and then without blanks at either end.
QString left_aligned_tag(const QString& tag);
/// The same, with blanks in front that put it in the middle of the scanner's display.
QString centered_tag(const QString& tag);

/// With the first occurrence replaced, and then cut to length. An empty tag stays empty.
QString replaced_in_tag(QString tag, const QString& find, const QString& replacement);

/// What a replacement with nothing to find tells the user; it would otherwise find it in front of every tag.
inline const char* const nothing_to_find = "Find What is empty, so no tag was changed.";

} // namespace qav
