/*
 * Turns the texts of listed rows into tags, tones and talkgroup ids for the import, and decides
 * which control channels are wanted. The rows themselves are not changed.
 */
#include "directory/window/import/listed_rows.h"

#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {

QString frequency_tag(const ListedFrequency& row, const ImportOptions& options)
{
    if (options.use_alpha_tag && !row.alpha.isEmpty())
        return finished_tag(row.alpha, options);
    QString description = decode_entities(row.description);
    // Blanks go only when the text is too long for a tag; a short one keeps them.
    if (options.remove_spaces && description.size() > tag_length)
        description.remove(u' ');
    return finished_tag(description, options);
}

QString tone_number(const QString& text)
{
    if (text.contains(" NAC"))
        return {};
    QString number = text;
    // "100.0 PL" becomes "100.0". Characters above code 128 are not removed.
    number.removeIf([](QChar c) { return c.unicode() <= 128 && !is_digit(c) && c != u'.' && c != u'/'; });
    return leading_number(number) == 0 ? QString() : number;
}

QString talkgroup_id(const ListedTalkgroup& row, const TrunkInfo& system)
{
    // A decimal of 0 means that the id is in the subfleet text.
    const QString id = row.decimal == 0 ? row.subfleet : QString::number(row.decimal);
    if (!std::ranges::all_of(id, [](QChar c) { return is_digit(c) || c == u'-' || c == u'i'; }))
        return {};
    const bool lacks_ltr_zeros = system.is_type(u"LTR") && (id.size() == 4 || id.size() == 5);
    // An LTR id of 1201 becomes "001201", and 10123 becomes "010123".
    return lacks_ltr_zeros ? id.rightJustified(6, u'0') : id;
}

QString talkgroup_description(const ListedTalkgroup& row)
{
    // An encoded quote is dropped, while a plain one becomes an apostrophe.
    return QString(row.description).replace("&amp;", "&").remove("&quot;").replace(u'"', u'\'');
}

QString talkgroup_tag(const ListedTalkgroup& row, const ImportOptions& options)
{
    if (options.use_alpha_tag && !row.alpha.isEmpty())
        return finished_tag(row.alpha, options);
    QString description = talkgroup_description(row);
    // Unlike in frequency_tag, blanks stay if alpha tags were asked for but this row has none.
    if (!options.use_alpha_tag && options.remove_spaces && description.size() > tag_length)
        description.remove(u' ');
    return finished_tag(description, options);
}

bool control_channels_only(const ImportSelection& selection)
{
    if (selection.system.uses_lcn())
        return false;
    const bool any_control =
        std::ranges::any_of(ticked(selection.site_frequencies), &ListedSiteFrequency::is_control);
    // The alternate option by itself counts only if some ticked row is a control channel; the
    // primary option counts regardless.
    return selection.options.primary_control || (selection.options.alternate_control && any_control);
}

bool is_wanted_control(const ListedSiteFrequency& row, const ImportOptions& options)
{
    return (row.is_primary_control() && options.primary_control) ||
           (row.is_alternate_control() && options.alternate_control);
}

} // namespace qav
