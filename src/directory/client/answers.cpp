/*
 * Converts the service's XML elements into records. Fields looks up a child by name and lets the
 * type of the target member choose the conversion, so a `read` is mostly a list of names. List
 * members go through the header's list template, which comes back to the `read` of the item type.
 * The list conversions append, so a record has to be blank when it is passed in. Frequencies go
 * through ValText and some names through without_commas, because they need more than the plain
 * conversion.
 */
#include "directory/client/answers.h"

#include "directory/client/display_text.h"
#include "platform/numbers.h"

#include <QRegularExpression>

#include <concepts>
#include <utility>

namespace qav {
namespace {

// A text that is not a number counts as 0, so callers cannot tell it from a real 0.
double number_in(const QString& text)
{
    return as_number(text).value_or(0);
}

/// The children of one element, by name.
struct Fields {
    // Only a reference: the element must outlive the Fields that is built on it.
    const XmlElement& element;

    const XmlElement& child(const char* name) const { return element[QLatin1StringView(name)]; }
    const QString& text(const char* name) const { return child(name).text; }

    void operator()(const char* name, QString& value) const { value = text(name); }
    void operator()(const char* name, double& value) const { value = number_in(text(name)); }

    void operator()(const char* name, bool& value) const
    {
        // Accepts the word in upper or lower case, with blanks around it, or a number other than
        // 0. So " True " and "1" give true, while "0", "false" and an empty text give false.
        value = text(name).trimmed().compare(u"true", Qt::CaseInsensitive) == 0 || number_in(text(name)) != 0;
    }

    // bool is not a signed integral type, so flags cannot land here and keep their own overload.
    template <std::signed_integral Integer>
    void operator()(const char* name, Integer& value) const
    {
        // The text may hold a decimal number, and ties go to the even neighbour: "2.5" gives 2 and
        // "3.5" gives 4.
        const qint64 number = round_half_even(number_in(text(name)));
        // A number too large for the member becomes 0 instead of wrapping round: with a 16-bit
        // Integer, "40000" gives 0.
        value = std::in_range<Integer>(number) ? Integer(number) : 0;
    }

    template <class Record>
    void operator()(const char* name, std::vector<Record>& list) const
    {
        // The list template finds the `read` of the item type by argument-dependent lookup when it
        // is instantiated. That is why the static overloads further down take part without a
        // declaration in the header.
        read(child(name), list);
    }

    /// A list whose items each wrap one value.
    template <class T>
    void unwrapped(const char* name, const char* value_name, std::vector<T>& list) const
    {
        // Adds one entry per item, even if the value is absent or does not convert; such an entry
        // stays blank or 0, so the list is as long as the element has children. An item holding a
        // "ctid" of 12 appends 12.
        for (const XmlElement& item : child(name).children)
            Fields{item}(value_name, list.emplace_back());
    }

    // For records with members named lat, lon and range; the overload for each is chosen by the
    // member's own type.
    template <class Record>
    void position(Record& record) const
    {
        (*this)("lat", record.lat);
        (*this)("lon", record.lon);
        (*this)("range", record.range);
    }
};

} // namespace

double ValText(QString text)
{
    // Blanks go first, wherever they stand, so "851. 0125" is read as 851.0125 and not as 851.
    static const QRegularExpression blanks(R"(\s)");
    // Anchored at the start, so "x12" has no number and gives 0. What follows the number is
    // dropped: "851.0125 MHz" gives 851.0125. The exponent counts only with digits behind it, so
    // "12e" gives 12. The second alternative admits a number that starts with its point, such as
    // ".5".
    static const QRegularExpression number(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    return number_in(number.match(text.remove(blanks)).captured());
}

// The account and the code lists

void read(const XmlElement& element, DirUser& user)
{
    const Fields field{element};
    field("username", user.username);
    field("subExpireDate", user.subExpireDate);
}

void read(const XmlElement& element, DirTag& tag)
{
    const Fields field{element};
    field("tagId", tag.tagId);
    field("tagDescr", tag.tagDescr);
}

void read(const XmlElement& element, DirMode& mode)
{
    const Fields field{element};
    field("mode", mode.mode);
    field("modeName", mode.modeName);
}

void read(const XmlElement& element, DirTrsType& type)
{
    const Fields field{element};
    field("sType", type.sType);
    field("sTypeDescr", type.sTypeDescr);
}

void read(const XmlElement& element, DirTrsFlavor& flavor)
{
    const Fields field{element};
    field("sType", flavor.sType);
    field("sFlavor", flavor.sFlavor);
    field("sFlavorDescr", flavor.sFlavorDescr);
}

void read(const XmlElement& element, DirTrsVoice& voice)
{
    const Fields field{element};
    field("sType", voice.sType);
    field("sVoice", voice.sVoice);
    field("sVoiceDescr", voice.sVoiceDescr);
}

void read(const XmlElement& element, DirMetro& metro)
{
    const Fields field{element};
    field("mid", metro.mid);
    field("metroName", metro.metroName);
}

// Places, agencies and their frequencies

void read(const XmlElement& element, DirStateRef& state)
{
    const Fields field{element};
    field("stid", state.stid);
    field("stateName", state.stateName);
    field("stateCode", state.stateCode);
}

static void read(const XmlElement& element, DirCountyRef& county)
{
    const Fields field{element};
    field("ctid", county.ctid);
    field("countyName", county.countyName);
    field("countyHeader", county.countyHeader);
}

void read(const XmlElement& element, DirAgencyRef& agency)
{
    const Fields field{element};
    field("aid", agency.aid);
    field("aName", agency.aName);
    field("aType", agency.aType);
}

static void read(const XmlElement& element, DirTrsRef& system)
{
    const Fields field{element};
    field("sid", system.sid);
    field("sName", system.sName);
    field("sType", system.sType);
    field("sFlavor", system.sFlavor);
    field("sVoice", system.sVoice);
    field("sCity", system.sCity);
    field("lastUpdated", system.lastUpdated);
}

static void read(const XmlElement& element, DirSubcat& subcategory)
{
    const Fields field{element};
    field("scid", subcategory.scid);
    field("scName", subcategory.scName);
    field.position(subcategory);
}

static void read(const XmlElement& element, DirCat& category)
{
    const Fields field{element};
    field("cid", category.cid);
    field("cName", category.cName);
    field("subcats", category.subcats);
}

void read(const XmlElement& element, DirState& state)
{
    const Fields field{element};
    field("stid", state.stid);
    field("stateName", state.stateName);
    field("stateEntityType", state.stateEntityType);
    field("trsList", state.trsList);
    field("agencyList", state.agencyList);
    field("countyList", state.countyList);
}

void read(const XmlElement& element, DirCounty& county)
{
    const Fields field{element};
    field("ctid", county.ctid);
    field("countyName", county.countyName);
    field("countyHeader", county.countyHeader);
    field("stid", county.stid);
    field.position(county);
    field("lastUpdated", county.lastUpdated);
    field("cats", county.cats);
    field("trsList", county.trsList);
    field("agencyList", county.agencyList);
}

void read(const XmlElement& element, DirAgency& agency)
{
    const Fields field{element};
    field("aid", agency.aid);
    // Taken as text and cleaned before it is stored: "Fire, County" becomes "Fire; County".
    agency.agencyName = without_commas(field.text("agencyName"));
    field("agencyType", agency.agencyType);
    field("ctid", agency.ctid);
    field("stid", agency.stid);
    field.position(agency);
    field("lastUpdated", agency.lastUpdated);
    field("cats", agency.cats);
    // Done here and not in the `read` of DirSubcat, so a subcategory that is read by another route
    // keeps its commas. It has to follow the reading of "cats", which creates the entries.
    for (DirCat& category : agency.cats) {
        for (DirSubcat& subcategory : category.subcats)
            subcategory.scName = without_commas(subcategory.scName);
    }
}

void read(const XmlElement& element, DirConvFreq& frequency)
{
    const Fields field{element};
    field("fid", frequency.fid);
    // ValText and not the plain conversion, so that a unit or a remark behind the frequency does
    // not cost the number.
    frequency.out = ValText(field.text("out"));
    frequency.in = ValText(field.text("in"));
    field("callsign", frequency.callsign);
    frequency.descr = without_commas(field.text("descr"));
    frequency.alpha = without_commas(field.text("alpha"));
    field("tone", frequency.tone);
    field("mode", frequency.mode);
    // The member cannot be named after its element, since `class` is a keyword.
    field("class", frequency.station_class);
    // Each item is read as a whole record here; the talkgroups below take only the tagId of
    // theirs.
    field("tags", frequency.tags);
    field("sort", frequency.sort);
    field("lastUpdated", frequency.lastUpdated);
}

void read(const XmlElement& element, DirZip& zip)
{
    const Fields field{element};
    field("zipCode", zip.zipCode);
    field("lat", zip.lat);
    field("lon", zip.lon);
    field("city", zip.city);
    field("stid", zip.stid);
    field("ctid", zip.ctid);
}

// Trunked systems

static void read(const XmlElement& element, DirSysid& id)
{
    const Fields field{element};
    field("sysid", id.sysid);
    field("ct", id.ct);
    field("wacn", id.wacn);
}

static void read(const XmlElement& element, DirBandPlan& plan)
{
    const Fields field{element};
    field("base", plan.base);
    field("spacing", plan.spacing);
    field("offset", plan.offset);
    // The offset is kept as text, so a missing one is spelled out as "0" and users of the plan do
    // not meet an empty text.
    if (plan.offset.isEmpty())
        plan.offset = "0";
}

void read(const XmlElement& element, DirTrsDetails& details)
{
    const Fields field{element};
    field("sName", details.sName);
    field("sType", details.sType);
    field("sFlavor", details.sFlavor);
    field("sVoice", details.sVoice);
    field("sCity", details.sCity);
    // Each item wraps a single value, so the members are plain lists of values and not of records.
    field.unwrapped("sCounty", "ctid", details.sCounty);
    field.unwrapped("sState", "stid", details.sState);
    field("sCountry", details.sCountry);
    field.position(details);
    field("lastUpdated", details.lastUpdated);
    field("sysid", details.sysid);
    field("bandplan", details.bandplan);
    // The blocks are children of "fleetmap", not of the system itself, hence a second Fields one
    // level down.
    const Fields fleetmap{field.child("fleetmap")};
    // Goes by the nil mark of the element alone; the contents of the blocks play no part.
    details.fleetmapPresent = !fleetmap.element.nil;
    // The record's own size sets the number of blocks. The names count from 0: "b0", "b1" and so
    // on. The temporary name lives until the call has returned, which is long enough for the
    // lookup.
    for (std::size_t block = 0; block < details.fleetmap.size(); ++block)
        fleetmap("b" + QByteArray::number(block), details.fleetmap[block]);
}

static void read(const XmlElement& element, DirSiteFreq& frequency)
{
    const Fields field{element};
    field("lcn", frequency.lcn);
    frequency.freq = ValText(field.text("freq"));
    field("use", frequency.use);
}

void read(const XmlElement& element, DirSite& site)
{
    const Fields field{element};
    field("siteId", site.siteId);
    field("sid", site.sid);
    field("siteNumber", site.siteNumber);
    field("siteDescr", site.siteDescr);
    field("siteNeighbors", site.siteNeighbors);
    field("siteLocation", site.siteLocation);
    // The word "Null" is skipped, so siteCtid keeps its blank value. The comparison is exact:
    // "null" or "NULL" would go through the ordinary conversion.
    if (field.text("siteCtid") != "Null")
        field("siteCtid", site.siteCtid);
    field("siteCt", site.siteCt);
    field("siteModulation", site.siteModulation);
    field("siteNotes", site.siteNotes);
    field.position(site);
    field("splinter", site.splinter);
    field("rebanded", site.rebanded);
    field.unwrapped("siteLicenses", "license", site.siteLicenses);
    field("siteFreqs", site.siteFreqs);
    field("bandplan", site.bandplan);
}

void read(const XmlElement& element, DirTgCat& category)
{
    const Fields field{element};
    field("tgCid", category.tgCid);
    field("sid", category.sid);
    field("tgCname", category.tgCname);
    // A category without a name still needs something to be listed under.
    if (category.tgCname.isEmpty())
        category.tgCname = "All";
    field("tgSort", category.tgSort);
    field("tgSortBy", category.tgSortBy);
    field.position(category);
    field("lastUpdated", category.lastUpdated);
}

void read(const XmlElement& element, DirTalkgroup& talkgroup)
{
    const Fields field{element};
    field("tgId", talkgroup.tgId);
    field("tgDec", talkgroup.tgDec);
    field("tgSubfleet", talkgroup.tgSubfleet);
    field("tgLtr", talkgroup.tgLtr);
    talkgroup.tgDescr = without_commas(field.text("tgDescr"));
    talkgroup.tgAlpha = without_commas(field.text("tgAlpha"));
    field("tgMode", talkgroup.tgMode);
    // Appends one tag per child and fills just its tagId; the description stays blank.
    for (const XmlElement& tag : field.child("tags").children)
        Fields{tag}("tagId", talkgroup.tags.emplace_back().tagId);
    field("tgCid", talkgroup.tgCid);
    field("tgSort", talkgroup.tgSort);
    field("tgDate", talkgroup.tgDate);
}

} // namespace qav
