#include "tablewin/easy_tags.h"

#include "platform/text.h"

namespace qav {
namespace {

/// In a full list each new tag takes the last one's place.
void add(QStringList& list, const QString& tag, int room)
{
    if (list.contains(tag))
        return;
    if (list.size() == room)
        list.removeLast();
    list << tag;
}

} // namespace

void EasyTags::add_easy_tag(const QString& tag, int bank)
{
    const QString bare = without_leading_blanks(tag);
    if (bare.isEmpty())
        return;
    add(all_, bare, 1001);
    if (banks_.has(bank))
        add(banks_[bank], bare, 101);
}

} // namespace qav
