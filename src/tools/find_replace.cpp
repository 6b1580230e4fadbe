/*
 * Searches and edits the text of channel fields. The search changes nothing and gives one hit at a
 * time, so the caller goes on by passing the last hit back as `after`; it does not wrap round at
 * the end. Replacing does its whole run in one call.
 */
#include "tools/find_replace.h"

#include "platform/text.h"
#include "tables/tags.h"

#include <algorithm>

namespace qav {

std::optional<int> find_channel(const Programming& programming, const ChannelSearch& search, int after)
{
    const int first = channel_number(search.bank.value_or(0), 1);
    const int last = channel_number(search.bank.value_or(numbanks - 1), chans_per_bank);
    const auto sensitivity = search.field == Field::tag ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // With `after` at 0, or anywhere ahead of the chosen bank, the search begins at that bank's
    // first channel.
    for (int number = std::max(first, after + 1); number <= last; ++number)
        if (programming.channel(number)[search.field].contains(search.text, sensitivity))
            return number;
    return std::nullopt;
}

void replace_in_tags(Programming& programming, const TagReplacement& request, Messages& messages)
{
    // An empty text is found at the start of any tag, so the replacement would be put in front of
    // each.
    if (request.find.isEmpty())
        return messages.tell(nothing_to_find);
    const QString replacement = storable(request.replacement);
    for (int bank = request.bank.value_or(0); bank <= request.bank.value_or(numbanks - 1); ++bank) {
        for (int channel = 0; channel < file_chans_per_bank; ++channel) {
            QString& tag = programming.channels[bank][channel][Field::tag];
            const qsizetype at = tag.indexOf(request.find);
            if (tag.isEmpty() || at < 0)
                continue;
            const QString new_tag = tag.first(at) + replacement + tag.sliced(at + request.find.size());
            if (!request.bank)
                messages.tell(new_tag);
            tag = new_tag.left(tag_length);
        }
    }
}

} // namespace qav
