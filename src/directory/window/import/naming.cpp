/*
 * Cleans and cuts the directory's texts for the tables, and picks the bank name and the groups
 * from the import choices. In tags, entities are decoded before the cut, since each stands for one
 * character and would otherwise use up several places. Both group functions keep at most 20
 * entries and pass over the rest without a message.
 */
#include "directory/window/import/naming.h"

#include "directory/client/display_text.h"
#include "directory/window/listing.h"
#include "platform/text.h"

namespace qav {
namespace {

constexpr int most_groups = 20;

// A character whose conversion gives "?" does not count, so filter_sp leaves it in the text.
bool is_upper_half(QChar c)
{
    return c.unicode() > 127 && to_windows_1252(QStringView(&c, 1)) != "?";
}

} // namespace

QString decode_entities(QString text)
{
    // The ampersand goes first, so a doubly encoded "&amp;quot;" also ends as an apostrophe.
    return text.replace("&amp;", "&").replace("&quot;", "'");
}

QString filter_sp(QString text)
{
    text = without_separators(decode_entities(std::move(text)));
    return without_controls(text.removeIf(is_upper_half));
}

QString finished_tag(const QString& text, const ImportOptions& options)
{
    const QString cut = decode_entities(text).left(tag_length);
    // Upper case can be longer: "ß" becomes "SS".
    return filter_sp(options.upper_case ? cut.toUpper() : cut).left(tag_length);
}

QString create_systekst(const ImportOptions& options)
{
    switch (options.naming) {
    case BankNaming::directory_name:
        // Blanks go before the cut, so they use none of the 16 places.
        return without_commas(options.directory_name).remove(u' ').left(bank_name_length);
    case BankNaming::custom: return storable(options.custom_name.left(bank_name_length));
    case BankNaming::unchanged: break;
    }
    return {};
}

void banknames250(const ImportOptions& options, Programming& programming)
{
    // Without this check, the empty name for `unchanged` would wipe the bank's present one.
    if (options.naming != BankNaming::unchanged)
        programming.bank_names[options.bank] = create_systekst(options);
}

QStringList group_names(const ImportSelection& selection)
{
    QStringList names;
    for (const auto& category : selection.categories)
        if (category.checked && names.size() < most_groups)
            names << category.name;
    return names;
}

std::vector<FrequencyGroup> build_groupienumbers250(const ImportSelection& selection)
{
    std::vector<FrequencyGroup> groups;
    for (const auto& row : ticked(selection.frequencies)) {
        // Rows of a group need not be adjacent: A, B, A gives A 2 and B 1. Once there are 20
        // groups, the known ones still count up.
        const auto group = std::ranges::find(groups, row.group, &FrequencyGroup::text);
        if (group != groups.end())
            ++group->count;
        else if (std::ssize(groups) < most_groups)
            groups.push_back({row.group, 1});
    }
    return groups;
}

} // namespace qav
