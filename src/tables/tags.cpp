/*
 * Trims and centers tags and replaces text in them.
 */
#include "tables/tags.h"

#include "platform/text.h"

namespace qav {

QString left_aligned_tag(const QString& tag)
{
    return without_blanks_around(tag.left(tag_length));
}

QString centered_tag(const QString& tag)
{
    const QString bare = left_aligned_tag(tag);
    // The division rounds down: a tag of 13 characters leaves 3 of the 16 free, so one blank goes
    // in front.
    return bare.isEmpty() ? bare : QString((tag_length - bare.size()) / 2, u' ') + bare;
}

QString replaced_in_tag(QString tag, const QString& find, const QString& replacement)
{
    const qsizetype at = tag.indexOf(find);
    return tag.isEmpty() || at < 0 ? tag : tag.replace(at, find.size(), replacement).left(tag_length);
}

} // namespace qav
