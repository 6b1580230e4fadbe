#include "trunk/talkgroup_sort.h"

#include "platform/numbers.h"

#include <algorithm>
#include <tuple>

namespace qav {
namespace {

enum class Kind { empty, number, other };

/// "100-12" counts as 100, then 12. Individual calls follow the talkgroups.
std::tuple<Kind, double, double> id_rank(const TalkgroupLine& line)
{
    const QString id = line.id.trimmed();
    if (id.isEmpty())
        return {Kind::empty, 0, 0};
    if (id.startsWith(u'i', Qt::CaseInsensitive))
        return {Kind::other, leading_number(id.sliced(1)), 0};
    return {Kind::number, leading_number(id), leading_number(id.section(u'-', 1))};
}

/// Neither capitals nor the blanks that centre a tag count.
std::tuple<Kind, double, QString> tag_rank(const TalkgroupLine& line)
{
    const QString tag = line.tag.trimmed();
    if (const auto value = as_number(tag))
        return {Kind::number, *value, {}};
    return {tag.isEmpty() ? Kind::empty : Kind::other, 0, tag.toCaseFolded()};
}

} // namespace

TalkgroupLines sorted_lines(TalkgroupLines lines, TalkgroupKey key, Qt::SortOrder order)
{
    const auto sort_by = [&](auto rank) {
        if (order == Qt::AscendingOrder)
            std::ranges::stable_sort(lines, std::less(), rank);
        else
            std::ranges::stable_sort(lines, std::greater(), rank);
    };
    if (key == TalkgroupKey::id)
        sort_by(id_rank);
    else
        sort_by(tag_rank);

    if (order == Qt::AscendingOrder) // first those with an ID, then those with only a tag, then the rest
        sort_by([](const TalkgroupLine& line) {
            return !line.id.trimmed().isEmpty() ? 0 : !line.tag.trimmed().isEmpty() ? 1 : 2;
        });
    return lines;
}

} // namespace qav
