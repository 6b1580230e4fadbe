/*
 * Holds a table of ready-made answers, each a fragment of XML under the name of an operation and
 * an id, and looks them up in it. Small helpers turn names and values into typed elements, and
 * larger ones join these into entries and lists. Functions that take `answers` store the detailed
 * answers about a thing, and several also return the short entry with which its parent lists it,
 * so children are made before their parents. The table is filled on the first lookup and then
 * stays as it is.
 */
#include "support/made_up_county.h"

#include <QStringList>

#include <map>

namespace qav::test {
namespace {

using Answers = std::map<std::pair<QString, int>, QString>;

// The value is escaped, so texts may hold & or <, but the name goes in as it is. Both are put in
// by one call of arg, so a %1 inside a value is not taken for a place to fill.
QString text(const QString& name, const QString& value)
{
    return QString(R"(<%1 xsi:type="xsd:string">%2</%1>)").arg(name, value.toHtmlEscaped());
}

// Also takes a bool, which converts to 0 or 1, as for the rebanded and LTR flags.
QString number(const QString& name, int value)
{
    return QString(R"(<%1 xsi:type="xsd:int">%2</%1>)").arg(name).arg(value);
}

QString items(const QStringList& contents)
{
    // Starts empty rather than null, so that no contents give an empty answer, which differs from
    // the null text for an unknown id.
    QString xml = "";
    for (const QString& content : contents)
        xml += "<item>" + content + "</item>";
    return xml;
}

QString list(const QString& name, const QStringList& contents)
{
    // An empty list becomes a nil element, not an array of size 0.
    if (contents.isEmpty())
        return QString(R"(<%1 xsi:nil="true"/>)").arg(name);
    return QString(R"(<%1 xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:anyType[%2]">%3</%1>)")
        .arg(name, QString::number(contents.size()), items(contents));
}

/// Numbered from 1, since codes are looked up by their position.
QString codes(const QString& code, const QString& name, const QStringList& names, const QString& more = {})
{
    QStringList contents;
    // The size is read before the entry is appended, so the first gets 1: FM is mode 1, P25 is 2,
    // AM is 3 and FMN is 4. `more` is repeated at the front of each entry.
    for (const QString& entry : names)
        contents << more + number(code, int(contents.size()) + 1) + text(name, entry);
    return items(contents);
}

QString position()
{
    return text("lat", "44.25") + text("lon", "-101.5") + text("range", "25");
}

QString updated()
{
    return text("lastUpdated", "2024-05-17T09:30:00");
}

/// Tag 0 is none.
QString tags(int tag)
{
    return list("tags", tag == 0 ? QStringList() : QStringList(number("tagId", tag)));
}

// These answers belong to no place or system and are kept under id 0. Numbers in the data below
// refer to positions in the lists, such as mode 4 for FMN or system type 3 for LTR, so a name put
// in anywhere but at the end shifts the meaning of those after it.
void add_code_lists(Answers& answers)
{
    answers[{"getUserData", 0}] = text("username", "listener") + text("subExpireDate", "12-31-2099");
    answers[{"getTag", 0}] = codes("tagId", "tagDescr", {"Multi-Dispatch", "Law Dispatch", "Fire Dispatch"});
    answers[{"getMode", 0}] = codes("mode", "modeName", {"FM", "P25", "AM", "FMN"});
    answers[{"getTrsType", 0}] = codes("sType", "sTypeDescr", {"Motorola", "EDACS", "LTR"});
    answers[{"getTrsFlavor", 0}] =
        codes("sFlavor", "sFlavorDescr", {"Type I", "Type II", "Standard", "Narrowband"}, number("sType", 1));
    answers[{"getTrsVoice", 0}] =
        codes("sVoice", "sVoiceDescr", {"Analog", "Analog and Digital"}, number("sType", 1));
    answers[{"getMetroArea", 0}] = codes("mid", "metroName", {"Alderton, Birchby and around"});
}

// Conventional frequencies

struct Frequency {
    const char* out;
    const char* descr;
    const char* alpha;
    const char* tone;
    // Position in the getMode list, from 1.
    int mode;
    int tag;
};

/// Adds the subcategory's frequencies, and gives its entry for a category.
QString subcategory(Answers& answers, int scid, const QString& name,
                    std::initializer_list<Frequency> frequencies)
{
    QStringList contents;
    for (const Frequency& f : frequencies) {
        // Gives the place within the subcategory and the end of the id: the second frequency of
        // subcategory 11 gets fid 1102. Ids stay distinct between neighbouring subcategories up to
        // 100 entries.
        const int sort = int(contents.size()) + 1;
        contents << number("fid", scid * 100 + sort) + text("out", f.out) + text("in", "") +
                        text("callsign", "KZZ123") + text("descr", f.descr) + text("alpha", f.alpha) +
                        text("tone", f.tone) + number("mode", f.mode) + text("class", "RM") + tags(f.tag) +
                        number("sort", sort) + updated();
    }
    // The frequencies are answered on their own under the scid; the returned entry holds only id,
    // name and position.
    answers[{"getSubcatFreqs", scid}] = items(contents);
    return number("scid", scid) + text("scName", name) + position();
}

QString category(int cid, const QString& name, const QStringList& subcategories)
{
    return number("cid", cid) + text("cName", name) + list("subcats", subcategories);
}

QStringList county_categories(Answers& answers)
{
    const QString sheriff =
        subcategory(answers, 11, "Sheriff",
                    {
                        {"155.13", "Sheriff Dispatch", "SO DISP", "136.5 PL", 1, 2},
                        {"154.875", "Sheriff Tactical, North", "SO TAC,N", "023 DPL", 4, 7},
                        {"460.125", "Courthouse Security", "COURT", "293 NAC", 2, 33},
                    });
    const QString fire = subcategory(answers, 12, "Fire and EMS",
                                     {
                                         {"154.43", "Fire Dispatch", "FIRE DISP", "100.0 PL", 1, 3},
                                         {"155.34", "Ambulance to Hospital", "HOSPITAL", "CSQ", 1, 12},
                                     });
    const QString services = subcategory(answers, 21, "Roads, Airfield",
                                         {
                                             {"151.025", "Road Crews", "ROADS", "", 4, 14},
                                             {"122.8", "Airfield Traffic", "", "", 3, 0},
                                         });
    return {category(1, "Public Safety", {sheriff, fire}), category(2, "Services", {services})};
}

/// Adds an agency of one category, and gives its entry for a list of agencies.
QString agency(Answers& answers, int aid, const QString& name, std::initializer_list<Frequency> frequencies)
{
    // The one subcategory takes the id after the agency's, 901 for agency 900, and shares one
    // number space with those of the county. Another agency must not lead to an scid in use, or it
    // replaces those frequencies.
    const QString operations = subcategory(answers, aid + 1, "Operations", frequencies);
    answers[{"getAgencyInfo", aid}] =
        number("aid", aid) + text("agencyName", name) + text("agencyType", "1") + number("ctid", 100) +
        number("stid", 10) + position() + updated() + list("cats", {category(aid, name, {operations})});
    return number("aid", aid) + text("aName", name) + number("aType", 1);
}

// Trunked systems

struct Site {
    QString name;
    QStringList frequencies; ///< in the order of their LCNs, each with its use code after a blank
    bool rebanded = false;
};

struct Talkgroup {
    int decimal;
    QString descr;
    QString alpha;
    int tag;
    QString subfleet;
};

struct TalkgroupCategory {
    QString name;
    std::vector<Talkgroup> talkgroups;
};

// `type` is a position in the getTrsType list and steers the answers: 1 adds a sysid, and 3 sets
// the LTR flag of the talkgroups. An empty `band_plan` or `fleet_map` comes out as a nil element.
struct System {
    int sid;
    QString name;
    int type;
    int flavor;
    std::vector<Site> sites;
    std::vector<TalkgroupCategory> categories; ///< numbered from sid * 10 + 1
    QStringList band_plan;                     ///< base, spacing and offset
    QString fleet_map;                         ///< a character for each block
};

// clang-format off
const System systems[] = {
    {101, "Alder County Public Safety", 1, 2,
     {{"Alderton Simulcast", {"851.0125 d", "851.5125 a", "852.0125", "852.5125"}},
      {"Ridge, North", {"853.0375 d", "853.5375"}}},
     {{"Law", {{1616, "Sheriff Dispatch", "SO DISP", 2}, {1648, "Sheriff Cars, North", "SO CARS,N", 23}}},
      {"Fire", {{3216, "Fire Dispatch", "FIRE DISP", 3}, {3248, "Fireground", "", 8}, {3280, "Training", "TRAINING", 0}}}}},
    {102, "Westmark State Radio", 1, 2,
     {{"Mount Alder", {"406.1125 d", "406.7625 a", "407.3625"}}},
     {{"State Patrol", {{16, "Patrol Dispatch", "SP DISP", 2}, {48, "Patrol Tactical", "SP TAC", 7}}}},
     {"406.0000", "12.5", "380"}},
    {103, "Alderton City", 2, 3,
     {{"Water Tower", {"856.2125 d", "857.2125", "858.2125"}}},
     {{"City", {{273, "Police Dispatch", "PD DISP", 2}, {546, "Water Works", "WATER", 14}}}}},
    {104, "Alder Business Radio", 3, 3,
     {{"Grain Elevator", {"461.125", "461.825", "462.05"}}},
     {{"", {{1101, "Taxi", "TAXI", 26}, {3025, "Towing", "TOW", 17}}}}},
    {105, "Alder Power and Light", 1, 1,
     {{"Power Plant", {"854.9625 d", "855.4625"}, true}},
     {{"Crews", {{512, "Line Crews", "LINE", 34, "000-1"}, {8320, "Meter Readers", "METER", 34, "100-2"}}}},
     {}, "AB222222"},
};
// clang-format on

QString band_plan_of(const System& system)
{
    // Must be empty or hold three texts, since all three places are read once it is not empty.
    const QStringList& plan = system.band_plan;
    if (plan.isEmpty())
        return list("bandplan", {});
    return list("bandplan", {text("base", plan[0]) + text("spacing", plan[1]) + text("offset", plan[2])});
}

QString fleet_map_of(const System& system)
{
    QString blocks;
    // Blocks count from 0: "AB222222" gives A for b0, B for b1 and 2 for b2 to b7.
    for (int block = 0; block < system.fleet_map.size(); ++block)
        blocks += text(QString("b%1").arg(block), system.fleet_map[block]);
    return blocks.isEmpty() ? R"(<fleetmap xsi:nil="true"/>)" : "<fleetmap>" + blocks + "</fleetmap>";
}

QString sites_of(const System& system)
{
    QStringList sites;
    for (const Site& site : system.sites) {
        QStringList frequencies;
        for (const QString& entry : site.frequencies) {
            // An entry splits at its first blank: "851.0125 d" gives the frequency 851.0125 and
            // the use d, while "852.0125" gives an empty use. The LCN is the position, so
            // reordering the texts renumbers the channels.
            frequencies << number("lcn", int(frequencies.size()) + 1) +
                               text("freq", entry.section(' ', 0, 0)) + text("use", entry.section(' ', 1));
        }
        const int site_number = int(sites.size()) + 1;
        // Site 2 of system 101 gets siteId 1012. With up to ten sites a system, the ids do not run
        // into those of the next sid. The band plan of the system is repeated in each site.
        sites << number("siteId", system.sid * 10 + site_number) + number("sid", system.sid) +
                     number("siteNumber", site_number) + text("siteDescr", site.name) +
                     text("siteNeighbors", "3,4") + text("siteLocation", "Alderton") +
                     number("siteCtid", 100) + text("siteCt", "105.88") + text("siteModulation", "FM") +
                     text("siteNotes", "Made up") + position() + number("splinter", 0) +
                     number("rebanded", site.rebanded) + list("siteLicenses", {text("license", "WZZZ456")}) +
                     list("siteFreqs", frequencies) + band_plan_of(system);
    }
    return items(sites);
}

QString talkgroup_xml(const Talkgroup& talkgroup, int tgCid, int sort, bool ltr)
{
    return number("tgId", tgCid * 100 + sort) + number("tgDec", talkgroup.decimal) +
           text("tgSubfleet", talkgroup.subfleet) + number("tgLtr", ltr) + text("tgDescr", talkgroup.descr) +
           text("tgAlpha", talkgroup.alpha) + text("tgMode", "A") + number("enc", 0) + tags(talkgroup.tag) +
           number("tgCid", tgCid) + number("tgSort", sort) + text("tgDate", "2024-05-17T09:30:00");
}

void add_talkgroups(Answers& answers, const System& system)
{
    QStringList categories;
    for (const TalkgroupCategory& category : system.categories) {
        const int sort = int(categories.size()) + 1;
        // Joins the two answers: the list of categories under the sid names this id, and the
        // talkgroups are then found under it. Law in system 101 is 1011 and Fire is 1012.
        const int tgCid = system.sid * 10 + sort;
        categories << number("tgCid", tgCid) + number("sid", system.sid) + text("tgCname", category.name) +
                          number("tgSort", sort) + number("tgSortBy", 1) + position() + updated();
        QStringList talkgroups;
        for (const Talkgroup& talkgroup : category.talkgroups)
            talkgroups << talkgroup_xml(talkgroup, tgCid, int(talkgroups.size()) + 1, system.type == 3);
        answers[{"getTrsTalkgroups", tgCid}] = items(talkgroups);
    }
    answers[{"getTrsTalkgroupCats", system.sid}] = items(categories);
}

/// Adds all about a system, and gives its entry for a list of systems.
QString trunked_system(Answers& answers, const System& system)
{
    const QString summary = text("sName", system.name) + number("sType", system.type) +
                            number("sFlavor", system.flavor) + number("sVoice", 1) +
                            text("sCity", "Alderton") + updated();
    // Made for every system but sent for type 1 only; the others get a nil list.
    const QString sysid =
        text("sysid", QString("A%1").arg(system.sid)) + text("ct", "105.88") + text("wacn", "ABCDE");
    answers[{"getTrsDetails", system.sid}] =
        summary + list("sCounty", {number("ctid", 100), number("ctid", 110)}) +
        list("sState", {number("stid", 10)}) + text("sCountry", "US") + position() +
        list("sysid", system.type == 1 ? QStringList(sysid) : QStringList()) + band_plan_of(system) +
        fleet_map_of(system);
    answers[{"getTrsSites", system.sid}] = sites_of(system);
    add_talkgroups(answers, system);
    return number("sid", system.sid) + summary;
}

// Places

QString state(int stid, const QString& name, const QString& code)
{
    return number("stid", stid) + text("stateName", name) + text("stateCode", code) +
           text("stateEntityType", "State");
}

QString county(int ctid, const QString& name)
{
    // The state is fixed, so a county of Eastmark would need it as a parameter.
    return number("ctid", ctid) + text("countyName", name) + text("countyHeader", "County") +
           number("stid", 10);
}

Answers all_answers()
{
    Answers answers;
    add_code_lists(answers);

    // Keeps the order of `systems`: trunked[1] below is system 102, the one that the state lists,
    // while the county lists them all. A system inserted before it would change the state's
    // answer.
    QStringList trunked;
    for (const System& system : systems)
        trunked << trunked_system(answers, system);
    const QString weather =
        agency(answers, 900, "National Weather Radio", {{"162.55", "Forecast", "WX 1", "CSQ", 1, 16}});
    const QString parks = agency(answers, 910, "Parks, Forests and Lakes",
                                 {{"151.415", "Rangers", "RANGERS", "114.8 PL", 1, 2},
                                  {"159.225", "Lake Patrol", "LAKES", "411 DPL", 4, 7}});
    const QString schools =
        agency(answers, 920, "Alder Schools", {{"155.22", "School Buses", "BUSES", "67.0 PL", 1, 32}});

    const QString westmark = state(10, "Westmark", "WM");
    const QString eastmark = state(20, "Eastmark", "EM");
    const QString alder = county(100, "Alder");
    const QString birch = county(110, "Birch");
    answers[{"getCountryInfo", 1}] = list("agencyList", {weather}) + list("stateList", {westmark, eastmark});
    answers[{"getStateInfo", 10}] = westmark + list("trsList", {trunked[1]}) + list("agencyList", {parks}) +
                                    list("countyList", {alder, birch});
    // Has no list elements at all, not even nil ones, and neither has county 110.
    answers[{"getStateInfo", 20}] = eastmark;
    // county_categories adds its own answers while this one is being put together. That works
    // because insertions into a std::map leave references to its other elements valid.
    answers[{"getCountyInfo", 100}] = alder + position() + updated() +
                                      list("cats", county_categories(answers)) + list("trsList", trunked) +
                                      list("agencyList", {schools});
    answers[{"getCountyInfo", 110}] = birch;
    answers[{"getZipcodeInfo", 12345}] = number("zipCode", 12345) + position() + text("city", "Alderton") +
                                         number("stid", 10) + number("ctid", 100);
    return answers;
}

} // namespace

QString made_up_answer(const QString& operation, int id)
{
    // Built once, on the first call, by when `systems` is set up, provided that no static
    // initialiser in another file calls this.
    static const Answers answers = all_answers();
    const auto found = answers.find({operation, id});
    return found == answers.end() ? QString() : found->second;
}

QString many_talkgroups(int count)
{
    // All belong to category 1011. Past 100 the tgIds run on into the range of category 1012, yet
    // stay distinct within the answer. A count of 0 gives an empty text, not a null one.
    QStringList talkgroups;
    for (int n = 1; n <= count; ++n) {
        const Talkgroup talkgroup{n, QString("District %1 Dispatch, North").arg(n), QString("DISP %1").arg(n),
                                  2};
        talkgroups << talkgroup_xml(talkgroup, 1011, n, false);
    }
    return items(talkgroups);
}

} // namespace qav::test
