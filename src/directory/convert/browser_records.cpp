/*
 * Formats the comma-separated records that become the text of the tree's nodes, with one class per
 * model behind a common interface. Each layout is a fixed string whose placeholders `record` fills
 * after passing the values through `field`; parts that hold several fields themselves, such as
 * positions, are joined on afterwards. The classes keep no state, so one shared instance of each
 * is enough. Two free functions choose the kind of a system and its band plan.
 */
#include "directory/convert/browser_records.h"

#include "directory/client/records.h"
#include "directory/convert/motorola.h"
#include "directory/convert/names.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"

namespace qav::convert {
namespace {

// The name goes into the system record of both models, the type code into the target's settings,
// and `tail245` closes the 245 system record only.
constexpr SystemKind motorola{"Motorola", "1", "Motorola,0,Off,Auto,0,Search"};
constexpr SystemKind edacs{"Edacs Narrow/Wide", "2", "Edacs Narrow/Wide"};
constexpr SystemKind ltr{"LTR", "4", "Motorola"};
constexpr SystemKind project25{"P25 Standard", "5", "P25 Standard"};

constexpr char rebanded_plan[] =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";

// With the overload for int this fixes what `record` can take. A double would quietly turn into an
// int and lose its fraction, so format such a value as text first.
QString field(const QString& text)
{
    return unquoted_field(text);
}

QString field(int number)
{
    return QString::number(number);
}

/// The layout with one field in place of each of %1, %2 and so on.
template <class... Fields>
QString record(const char* layout, const Fields&... fields)
{
    // Given several texts in one call, `arg` replaces them in a single pass, so a name that
    // contains %1 is not itself filled in. Chained calls would lose that.
    return QString(layout).arg(field(fields)...);
}

/// The frequency of the last channel before the next entry's first; empty if a text is no number.
QString upper_frequency(const BandPlanEntry& entry, const QString& next_offset)
{
    // Base is in MHz and spacing in kHz, hence the division by 1000. With base 851.0125, spacing
    // 25, offset 0 and a next offset of 440, the last channel is 439 and the result 851.0125 + 439
    // * 0.025 = 861.9875.
    const auto base = as_number(entry.base);
    const auto spacing = as_number(entry.spacing);
    const auto first = as_number(entry.offset);
    const auto next = as_number(next_offset);
    if (!base || !spacing || !first || !next)
        return {};
    // Fifteen digits leave out the rounding errors of a double.
    return QString::number((*next - 1 - *first) * *spacing / 1000 + *base, 'g', 15);
}

QString computed_plan(const std::vector<BandPlanEntry>& plan)
{
    QString line = "MCP,type";
    for (auto entry = plan.begin(); entry != plan.end(); ++entry) {
        // Each entry ends just below the offset of the following one, so the entries must be in
        // ascending order; the last one runs to channel 759.
        const QString next_offset = entry + 1 == plan.end() ? "760" : entry[1].offset;
        line += record(",%1,%2,%3,%4", entry->base, upper_frequency(*entry, next_offset), entry->spacing,
                       entry->offset);
    }
    return line;
}

QString system_name(const ImportOptions& options, const QString& fallback)
{
    return options.naming == BankNaming::unchanged ? fallback : create_systekst(options);
}

// Spaces go before the cut, so the length counts only what is left: at 16, North Hill Tower Site
// becomes NorthHillTowerSi.
QString site_name(const ListedSite& site, int length)
{
    return QString(site.description).remove(u' ').left(length);
}

// Range 0 means that none was given. A copy is changed, so the listed site keeps its own value.
Position with_range(Position position)
{
    constexpr double default_range = 25;
    if (position.range == 0)
        position.range = default_range;
    return position;
}

class Records245 final : public BrowserRecords {
public:
    Limits limits() const override { return {99, Groups::Overflow::left_out}; }

    QString conventional_system(const ImportOptions& options, int) const override
    {
        return record("SIN,Conventional,0,StateId=0,%1,Off,01/01/2010 10:00:00,Conventional",
                      system_name(options, "New System"));
    }

    QString conventional_group(const QString& name, std::optional<Position> position) const override
    {
        return talkgroup_group(name.left(name_length), position);
    }

    QString frequency(const ListedFrequency& row, const ImportOptions& options) const override
    {
        Tone tone = read_tone(row.tone);
        if (tone.kind == ToneKind::none || tone.kind == ToneKind::search)
            tone = {};
        return record("FRQ,%1,%2,Off,AUTO,%3,%4,%5,Off,2,0,Off,Auto", row.frequency,
                      frequency_tag(row, options), tone.kind_word(), tone.value,
                      service_tag(row.tag, options.untagged_conventional));
    }

    bool files_by_group(const ImportOptions&) const override { return true; }

    QString trunk_system(const ImportSelection& selection) const override
    {
        const TrunkInfo& system = selection.system;
        const SystemKind& kind = system_kind(system);
        const QString date = system.last_updated.isEmpty() ? "10-10-2001 10:10:10" : system.last_updated;
        // The tail is joined on after formatting because it can hold several fields: Motorola's
        // has six.
        return record("SIN,%1,%2,StateId=0,%3,Off,%4,", kind.name, system.selected_sid,
                      create_systekst(selection.options), date) +
               kind.tail245;
    }

    std::optional<QString> trunk_settings(const ImportSelection&) const override { return std::nullopt; }

    QString talkgroup_group(const QString& name, std::optional<Position> position) const override
    {
        return record("GIN,C-Group,CGroupId=0,AgencyId=0,%1,Off,", name) +
               (position ? position_text(*position) : "0.000000,-00.000000,0.0");
    }

    QString talkgroup(const QString& id, const ListedTalkgroup& row,
                      const ImportOptions& options) const override
    {
        const QString letter = row.mode.toUpper();
        const QString mode = letter == u"A" ? "Analog" : letter == u"D" ? "Digital" : "All";
        return record("TID,%1,%2,Off,%3,%4,2,0,Off,Auto", id, talkgroup_tag(row, options), mode,
                      service_tag(row.tag, options.untagged_talkgroup));
    }

    QString site(const Job& job, int index, SiteBand band) const override
    {
        // Indexed by `SiteBand`, so the order must follow its enumerators; `at` throws for a value
        // past the end.
        constexpr std::array bands = {"Standard,Wide", "Custom/Rebanded,Wide", "Splinter,Wide",
                                      "Standard,Narrow"};
        const ListedSite& site = job.selection.sites.at(index);
        return record("SIF,Site,SiteId=%1,TrunkId=%2,%3,Off,", index + 1, job.selection.system.selected_sid,
                      site_name(site, name_length)) +
               position_text(with_range(locate(site, job.find_county))) + ",AUTO," +
               bands.at(std::size_t(band)) + ",Circle,0";
    }

    QString site_frequency(const QString& frequency, int number, std::optional<int> lcn, bool) const override
    {
        return record("TFQ,%1,%2", frequency, lcn.value_or(number));
    }

private:
    static constexpr int name_length = 64;

    static QString service_tag(int tag, int fallback)
    {
        const QString name = dir_tag_name(tag);
        return name.isEmpty() ? dir_tag_name(fallback) : name;
    }

    /// A site without coordinates is taken to lie where its county does.
    static Position locate(const ListedSite& site, const CountyLookup& find_county)
    {
        // The county is asked only if both coordinates are 0, its ID gives a positive number and a
        // lookup was passed in; if that finds nothing, the zeros stay.
        const int county = leading_int(site.county_id);
        if (site.position.lat != 0 || site.position.lon != 0 || county <= 0 || !find_county)
            return site.position;
        return find_county(county).value_or(site.position);
    }
};

class Records396 final : public BrowserRecords {
public:
    Limits limits() const override { return {20, Groups::Overflow::into_last, 500}; }

    QString conventional_system(const ImportOptions& options, int number) const override
    {
        return system("Conventional", system_name(options, QString("New System: %1").arg(number)),
                      quick_key(options));
    }

    QString conventional_group(const QString& name, std::optional<Position> position) const override
    {
        return record("GIN,type,%1,1,0,", name.left(name_length)) +
               (position ? position_text(*position) : "");
    }

    QString frequency(const ListedFrequency& row, const ImportOptions& options) const override
    {
        const auto [kind, value] = read_tone(row.tone);
        QString squelch;
        // A CTCSS or DCS value that fails both checks leaves the squelch field empty, but the mode
        // is still Analog. Only a row without a tone gets All, and a P25 value goes into a field
        // of its own near the end.
        if (kind == ToneKind::search)
            squelch = "Search";
        else if (kind == ToneKind::ctcss || kind == ToneKind::dcs)
            squelch = is_ctcss_tone(value) || is_dcs_code(value) ? value : "";
        const bool digital = kind == ToneKind::p25;
        const QString mode = digital ? "Digital" : kind == ToneKind::none ? "All" : "Analog";
        return record("FRQ,%1,%2,,%3,,,Auto,,,,,,%4,%5,,0,On", row.frequency, frequency_tag(row, options),
                      squelch, mode, digital ? value : "");
    }

    // The window has no box of its own for this choice.
    bool files_by_group(const ImportOptions& options) const override { return options.edacs_to_afs; }

    QString trunk_system(const ImportSelection& selection) const override
    {
        // The dot takes the place of the quick key, which a trunked system carries in its site
        // records instead.
        return system(system_kind(selection.system).name, create_systekst(selection.options), ".");
    }

    std::optional<QString> trunk_settings(const ImportSelection& selection) const override
    {
        // Conventional systems get a short text rather than nothing, so their TRN and QGL nodes
        // are still made.
        if (!selection.is_trunk())
            return "TRN data:";
        QString fleet_map;
        // One hexadecimal digit for each size code, so 10 becomes A; a code above 15 would take
        // two digits and shift those after it.
        for (const int size_code : fleet_map_of(selection.system))
            fleet_map += QString::number(size_code, 16).toUpper();
        return record("TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,%1,1,2,3,4,5,6,7,8,9,10,False,"
                      "Off,On,,0",
                      fleet_map);
    }

    QString talkgroup_group(const QString& name, std::optional<Position>) const override
    {
        return record("GIN,type,%1,.,0,", name);
    }

    QString talkgroup(const QString& id, const ListedTalkgroup& row,
                      const ImportOptions& options) const override
    {
        return record("TID,%1,%2", id, talkgroup_tag(row, options));
    }

    QString site(const Job& job, int index, SiteBand band) const override
    {
        constexpr std::array bands = {"800/900 Standard,Wide(standard)", "Custom,Wide(standard)",
                                      "800 Splinter,Wide(standard)", "800/900 Standard,Narrow"};
        const ImportOptions& options = job.selection.options;
        const ListedSite& site = job.selection.sites.at(index);
        // Either coordinate at 0 is enough to leave the position out, and the county is not asked,
        // unlike in the 245 records.
        const bool located = options.import_gps && site.position.lat != 0 && site.position.lon != 0;
        return record("SIF,type,%1,%2,0,0,AUTO,0,1,rsv,rsv,None,", site_name(site, name_length),
                      quick_key(options)) +
               (located ? position_text(with_range(site.position)) + ",1" : QString()) + ",rsv," +
               bands.at(std::size_t(band)) + ",400,";
    }

    QString site_frequency(const QString& frequency, int, std::optional<int> lcn,
                           bool control_mode) const override
    {
        // Control mode drops the channel number together with its commas. Otherwise number 5 gives
        // TFQ,type,851.0125,5, and a missing number leaves that field empty.
        if (control_mode)
            return record("TFQ,type,%1", frequency);
        return record("TFQ,type,%1,%2,", frequency, lcn ? field(*lcn) : "");
    }

private:
    static constexpr int name_length = 16;

    static QString quick_key(const ImportOptions& options)
    {
        // Negative means no key; 0 is a real key.
        return options.quick_key < 0 ? "None" : QString::number(options.quick_key);
    }

    static QString system(const QString& kind, const QString& name, const QString& quick_key)
    {
        return record("SIN,%1,%2,%3,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400", kind, name, quick_key);
    }
};

} // namespace

// Project 25 is tested first, so its band and channel numbers do not matter. Motorola then takes
// any system with a band and any that does not use logical channel numbers; what remains is LTR or
// else Edacs.
const SystemKind& system_kind(const TrunkInfo& system)
{
    if (system.is_type(u"PROJECT 25"))
        return project25;
    if (system.band() != Band::none || !system.uses_lcn())
        return motorola;
    return system.is_type(u"LTR") ? ltr : edacs;
}

std::optional<QString> band_plan_record(const TrunkInfo& system, const ListedSite& site, bool rebanded)
{
    // From strongest to weakest: the caller's flag, the site's own plan, a system plan with these
    // two first bases, then any other system plan. The bases are compared as text, so 851.0250
    // would not match. An empty result means that no plan node is added.
    if (rebanded)
        return rebanded_plan;
    if (!site.band_plan.empty())
        return computed_plan(site.band_plan);
    if (system.band_plan_entry(0).base == u"851.025" && system.band_plan_entry(1).base == u"851.0125")
        return rebanded_plan;
    if (!system.band_plan.empty())
        return computed_plan(system.band_plan);
    return std::nullopt;
}

const BrowserRecords& records245()
{
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Records245 records;
    return records;
}

const BrowserRecords& records396()
{
    static const Records396 records;
    return records;
}

} // namespace qav::convert
