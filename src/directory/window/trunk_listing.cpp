/*
 * Turns the fetched records of one trunked system into a Listing: rows for the import and, beside
 * them, tree nodes with the text that the user sees. Sites and their frequencies go into one tree,
 * categories and their talkgroups into the other. Each node carries the index of its row, so rows
 * and nodes must be added in step. All rows start without a check mark.
 */
#include "directory/client/display_text.h"
#include "directory/window/listing.h"
#include "platform/numbers.h"

namespace qav {
namespace {

using List = CheckTree::List;

/// The scanner's size code for one of the directory's block letters.
QString lookup_fm(const QString& block)
{
    // The position in this string is the code: "2" gives "0", "A" gives "1" and "M" gives "12". A
    // lower-case letter, a longer text or a letter not listed gives an empty text.
    constexpr QStringView letters_by_code = u"2ABCDEFGHIJKMOQ";
    const qsizetype code = block.size() == 1 ? letters_by_code.indexOf(block[0]) : -1;
    return code < 0 ? QString() : QString::number(code);
}

QString fleet_map_text(const DirTrsDetails& details)
{
    if (!details.fleetmapPresent)
        return " - - - - - - - - ";
    QStringList blocks;
    for (const QString& block : details.fleetmap)
        blocks << block.leftJustified(1);
    return blocks.join(u'-');
}

std::vector<BandPlanEntry> band_plan_of(const std::vector<DirBandPlan>& received)
{
    std::vector<BandPlanEntry> plan;
    for (const auto& entry : received)
        plan.push_back({entry.base, entry.spacing, entry.offset});
    return plan;
}

TrunkInfo trunk_info(const DirectoryData& data)
{
    const DirTrsDetails& details = data.dir_trs_details;
    // A code beyond the received list falls back to 1: with five types, 7 is read as 1 while 5
    // stays. This serves the names only; `flavor_id` keeps the code as received.
    const auto known = [](int code, const auto& list) { return code > std::ssize(list) ? 1 : code; };
    TrunkInfo info{.type = data.type_name(known(details.sType, data.dir_trs_types)),
                   .flavor = data.flavor_name(known(details.sFlavor, data.dir_trs_flavors)),
                   .voice = data.voice_name(known(details.sVoice, data.dir_trs_voices)),
                   .flavor_id = details.sFlavor,
                   .last_updated = details.lastUpdated,
                   .band_plan = band_plan_of(details.bandplan)};
    // Each code lands at the index of its block; an unknown letter leaves an empty text there and
    // shifts nothing.
    if (details.fleetmapPresent)
        std::ranges::transform(details.fleetmap, info.fleet_map.begin(), lookup_fm);
    return info;
}

QString site_text(const ListedSite& site, std::size_t frequency_count)
{
    QString text = site.description + "  Channels: " + zero_padded(qint64(frequency_count), 2);
    if (site.rebanded)
        text += "  / Rebanded";
    // A 0 in either coordinate counts as no position.
    if (site.position.lat != 0 && site.position.lon != 0)
        text += "  GPS: " + number_text(site.position.lat) + " /" + number_text(site.position.lon);
    return text;
}

void add_site(const DirSite& site, int parent, Listing& listing)
{
    ImportSelection& rows = listing.rows;
    // Taken before the push, so it is the index of the new site, to which its node and each of its
    // frequencies refer.
    const std::size_t row = rows.sites.size();
    rows.sites.push_back({.description = without_commas(site.siteDescr),
                          .rebanded = site.rebanded == 1,
                          .splinter = site.splinter == 1,
                          .position = {site.lat, site.lon, site.range},
                          .county_id = site.siteCtid,
                          .band_plan = band_plan_of(site.bandplan)});
    const int node = listing.frequency_tree.add(parent, site_text(rows.sites.back(), site.siteFreqs.size()),
                                                List::sites, row);
    for (const auto& frequency : site.siteFreqs) {
        const QString text = "Frequency: " + FormatFrequencyText(frequency.freq).rightJustified(11) +
                             "  LCN: " + QString::number(frequency.lcn) + "   / " + frequency.use;
        // The node is added before its row here, so the present size is the index that the row is
        // about to get.
        listing.frequency_tree.add(node, text, List::site_frequencies, rows.site_frequencies.size());
        // The row takes the number in its shortest form, without the padding that lines up the
        // node's text.
        rows.site_frequencies.push_back(
            {int(row), number_text(frequency.freq), frequency.lcn, frequency.use});
    }
}

QString category_text(const DirTgCat& category)
{
    // Counts by the same test that add_category uses to pick talkgroups, so the number agrees with
    // the nodes below the category.
    const auto shown = std::ranges::count(category.talkgroups, category.tgCid, &DirTalkgroup::tgCid);
    if (shown == 0)
        return category.tgCname;
    return category.tgCname + " /" + QString::number(shown) + (shown == 1 ? " Tgid" : " Tgid's");
}

QString talkgroup_text(const ListedTalkgroup& row)
{
    // Padding the ID to five places keeps the columns aligned: "1234" gets one blank in front.
    return "ID: " + QString::number(row.decimal).rightJustified(5) + "  [" + CentrePad(row.alpha) + "]  " +
           row.description + u'/' + row.subfleet + " / " + dir_tag_name(row.tag);
}

void add_category(const DirTgCat& category, int parent, Listing& listing)
{
    ImportSelection& rows = listing.rows;
    const int node =
        listing.talkgroup_tree.add(parent, category_text(category), List::categories, rows.categories.size());
    rows.categories.push_back({category.tgCname});
    const QString group = without_commas(category.tgCname);
    for (const auto& talkgroup : category.talkgroups) {
        // Talkgroups that carry another category's ID are passed over, or they would be listed
        // under this one too.
        if (talkgroup.tgCid != category.tgCid)
            continue;
        rows.talkgroups.push_back({.decimal = talkgroup.tgDec,
                                   .description = as_one_field(talkgroup.tgDescr),
                                   .alpha = as_one_field(talkgroup.tgAlpha),
                                   .group = group,
                                   .subfleet = talkgroup.tgSubfleet,
                                   .tag = talkgroup.first_tag(),
                                   .mode = talkgroup.tgMode,
                                   .position = {category.lat, category.lon, category.range}});
        // The node's text is made from the finished row, so the row goes in first and its index is
        // the size less one.
        listing.talkgroup_tree.add(node, talkgroup_text(rows.talkgroups.back()), List::talkgroups,
                                   rows.talkgroups.size() - 1);
    }
}

} // namespace

Listing list_trunk_system(const DirectoryData& data)
{
    Listing listing;
    listing.rows.system = trunk_info(data);

    // Without sites there is no heading either, and the tree stays empty.
    if (!data.dir_sites.empty()) {
        const int top =
            listing.frequency_tree.add(CheckTree::root, QString("Sites: %1").arg(data.dir_sites.size()));
        for (const auto& site : data.dir_sites)
            add_site(site, top, listing);
    }

    // Summed up before any node is added, because the heading above the categories shows it; the
    // details take the same number.
    int total = 0;
    for (const auto& category : data.dir_tg_cats)
        total += int(category.talkgroups.size());
    if (!data.dir_tg_cats.empty()) {
        const int top = listing.talkgroup_tree.add(CheckTree::root, QString("TalkGroups: %1").arg(total));
        for (const auto& category : data.dir_tg_cats)
            add_category(category, top, listing);
    }

    // Sorting comes after the last add and moves only nodes; the rows keep the order in which they
    // were received.
    listing.frequency_tree.sort();
    listing.talkgroup_tree.sort();
    const DirTrsDetails& details = data.dir_trs_details;
    // Set even when there are no sites or talkgroups. DataPage takes the presence of details as
    // its sign to expand the top level.
    listing.details = {
        details.first_sysid(), fleet_map_text(details), {details.lat, details.lon, details.range}, total};
    return listing;
}

} // namespace qav
