/*
 * Turns fetched categories into a tree of category, subcategory and frequency, and beside it a
 * flat list of rows for the import. Each frequency node carries the index of its row, so the tree
 * can be sorted without touching the rows. Counties and agencies take the same path. The
 * frequencies must already be in the subcategories, since nothing is fetched here.
 */
#include "directory/client/display_text.h"
#include "directory/window/listing.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {
namespace {

// Decides how texts are cleaned, how the group is written and whether "CT:" stands before the
// tone.
enum class Owner { county, agency };

// A subcategory "Fire" shows as "Fire" with no frequencies, "Fire / 1 Frequency" with one and
// "Fire / 3 Frequencies" with three.
QString subcategory_text(const DirSubcat& subcategory)
{
    const std::size_t count = subcategory.freqList.size();
    if (count == 0)
        return subcategory.scName;
    return subcategory.scName + " / " + QString::number(count) + (count == 1 ? " Frequency" : " Frequencies");
}

// For subcategory "Fire" in category "Safety" the group is "Fire#/#Safety" in a county, and
// "Fire/Safety/" followed by the latitude for an agency.
ListedFrequency row_of(const DirConvFreq& frequency, const DirSubcat& subcategory, const DirCat& category,
                       Owner owner)
{
    const auto clean = owner == Owner::county ? as_one_field : without_separators;
    const QString name = without_commas(subcategory.scName);
    const QString category_name = without_commas(category.cName);
    return {.frequency = number_text(frequency.out),
            .description = clean(frequency.descr),
            .alpha = clean(frequency.alpha),
            .tone = without_blanks_around(frequency.tone),
            .group = owner == Owner::county
                         ? name + "#/#" + category_name
                         : name + u'/' + category_name + u'/' + number_text(subcategory.lat),
            .tag = frequency.first_tag(),
            .subcategory = name,
            .mode = frequency.mode,
            .position = {subcategory.lat, subcategory.lon, subcategory.range}};
}

QString frequency_text(double mhz, const ListedFrequency& row, const DirectoryData& data, Owner owner)
{
    // A mode text without a number, or with one past the table, falls back to mode 1: with four
    // modes, "7" becomes 1.
    int mode = leading_int(row.mode);
    if (mode == 0 || mode > std::ssize(data.dir_modes))
        mode = 1;
    // The padding lines up the columns; longer texts are not cut.
    return FormatFrequencyText(mhz).rightJustified(11) + "  " + data.mode_name(mode).leftJustified(4) +
           (owner == Owner::agency ? "  CT: " : "  ") + row.tone.leftJustified(10) + "  [" + row.alpha +
           "]  / " + row.description + "  / " + dir_tag_name(row.tag);
}

Listing list_categories(const std::vector<DirCat>& categories, const DirectoryData& data, Owner owner)
{
    Listing listing;
    CheckTree& tree = listing.frequency_tree;
    auto& rows = listing.rows.frequencies;
    for (const auto& category : categories) {
        const int category_node = tree.add(CheckTree::root, category.cName);
        for (const auto& subcategory : category.subcats) {
            const int node = tree.add(category_node, subcategory_text(subcategory));
            for (const auto& frequency : subcategory.freqList) {
                // The row goes in first, because the node's text is made from it and its index is
                // the new size less one: 0 for the first.
                rows.push_back(row_of(frequency, subcategory, category, owner));
                tree.add(node, frequency_text(frequency.out, rows.back(), data, owner),
                         CheckTree::List::frequencies, rows.size() - 1);
            }
        }
    }
    // Categories are the top level, so they keep the directory's order.
    tree.sort();
    return listing;
}

} // namespace

Listing list_county(const DirectoryData& data)
{
    return list_categories(data.dir_county.cats, data, Owner::county);
}

Listing list_agency(const DirectoryData& data)
{
    return list_categories(data.dir_agency.cats, data, Owner::agency);
}

} // namespace qav
