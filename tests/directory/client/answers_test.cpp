/*
 * Lets the client call a test directory service and checks, field by field, what it makes of the
 * SOAP answers in the shared data object. Each call returns whether it succeeded, and some tests
 * script an answer of their own first. Calls can depend on earlier ones: names are known only once
 * their lists are loaded, and talkgroups go into categories fetched before. The last two tests
 * need no service and cover the conversion of numbers and the fixed name tables.
 */
#include "client_fixture.h"
#include "directory/client/answers.h"

namespace qav::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QString updated = "2024-05-17T09:30:00";

using DirectoryAnswers = LoggedInClientTest;

TEST_F(DirectoryAnswers, FillTheAccountAndTheCodeLists)
{
    // The chain ends at the first call that fails, and the assertion then keeps the checks below
    // from reading lists that were never filled.
    ASSERT_TRUE(client.CallGetUserData() && client.CallGetTrsFlavor() && client.CallGetTrsType() &&
                client.CallGetTrsVoice() && client.CallGetMode() && client.CallGetTag() &&
                client.CallGetMetroArea());

    // FieldsAre takes a struct apart by position and needs a matcher for each member, so a field
    // added to one of these structs must be added here in the same place.
    EXPECT_THAT(data.dir_user, FieldsAre("listener", "12-31-2099"));
    EXPECT_THAT(data.dir_trs_flavors.at(3), FieldsAre(1, 4, "Narrowband"));
    EXPECT_THAT(data.dir_trs_types.at(1), FieldsAre(2, "EDACS"));
    EXPECT_THAT(data.dir_trs_voices.at(1), FieldsAre(1, 2, "Analog and Digital"));
    EXPECT_THAT(data.dir_modes.at(2), FieldsAre(3, "AM"));
    EXPECT_THAT(data.dir_tags.at(1), FieldsAre(2, "Law Dispatch"));
    EXPECT_THAT(data.dir_metros, ElementsAre(FieldsAre(1, "Alderton, Birchby and around")));

    // Three look-ups joined into one text: LTR for type 3, Type II for flavor 2 and Analog for
    // voice 1.
    EXPECT_EQ(data.type_name(3) + data.flavor_name(2) + data.voice_name(1), "LTRType IIAnalog");
    // Codes outside the list, here -1, 0 and 5, give an empty name and not an error.
    for (const auto& [code, name] : std::map<int, QString>{{-1, ""}, {0, ""}, {1, "FM"}, {4, "FMN"}, {5, ""}})
        EXPECT_EQ(data.mode_name(code), name) << code;
}

TEST_F(DirectoryAnswers, LeadFromTheCountryToACounty)
{
    // The list of states is not loaded yet, so even a valid number is unknown. The same call gives
    // Eastmark further down.
    EXPECT_EQ(data.StateNameById(20), "Unknown");
    ASSERT_TRUE(client.CallGetCountryInfo(1) && client.CallGetStateInfo(10) &&
                client.CallGetCountyInfo(100) && client.CallGetZipcodeInfo(12345));

    EXPECT_THAT(data.dir_states,
                ElementsAre(FieldsAre(10, "Westmark", "WM"), FieldsAre(20, "Eastmark", "EM")));
    EXPECT_THAT(data.dir_country_agencies, ElementsAre(FieldsAre(900, "National Weather Radio", _)));
    EXPECT_THAT(data.dir_state,
                FieldsAre(10, "Westmark", "State",
                          ElementsAre(FieldsAre(102, "Westmark State Radio", 1, 2, 1, "Alderton", updated)),
                          ElementsAre(FieldsAre(910, "Parks, Forests and Lakes", 1)),
                          ElementsAre(FieldsAre(100, "Alder", "County"), _)));
    // Kept apart only to make the match below readable. It is the second of the county's two
    // categories, with a place of its own and no tags on its single subcategory.
    const auto services =
        FieldsAre(2, "Services", ElementsAre(FieldsAre(21, "Roads, Airfield", 44.25, -101.5, 25, IsEmpty())));
    EXPECT_THAT(data.dir_county, FieldsAre(100, "Alder", "County", 10, 44.25, -101.5, 25, updated,
                                           ElementsAre(_, services), SizeIs(5), SizeIs(1)));
    // The place of a zip code stays text, whereas that of a county is converted to numbers.
    EXPECT_THAT(data.dir_zip, FieldsAre(12345, "44.25", "-101.5", "Alderton", 10, 100));

    EXPECT_EQ(data.StateNameById(20), "Eastmark");
    EXPECT_EQ(data.CountyNameById(110), "Birch");
    // A number that is not in the list gives Unknown, while 0 stands for no county and gives an
    // empty name.
    EXPECT_EQ(data.CountyNameById(111), "Unknown");
    EXPECT_EQ(data.CountyNameById(0), "");

    // The second county comes with hardly any details. The zeros and empty lists show that nothing
    // of Alder's coordinates, categories or agencies stays behind.
    ASSERT_TRUE(client.CallGetCountyInfo(110));
    EXPECT_THAT(data.dir_county,
                FieldsAre(110, "Birch", "County", 10, 0, 0, 0, "", IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(DirectoryAnswers, GiveAnAgencyAndItsFrequenciesWithoutCommas)
{
    // The first category has no number and the second has no name and a nil list, so the expected
    // values are 0, an empty text and an empty list.
    will_return("getAgencyInfo", R"(
        <cats><item><cName>Parks, State</cName><subcats><item><scName>East,, West</scName></item></subcats></item>
              <item><cid>2</cid><subcats xsi:nil="true"/></item></cats>
        <aid>7</aid><agencyName>Parks, Lakes</agencyName><agencyType>3</agencyType><ctid>8</ctid><stid>9</stid>)");
    ASSERT_TRUE(client.CallGetAgencyInfo(7));
    // Commas turn into semicolons in the agency's name but stay in the category's, "Parks, State".
    // This is an assertion because the next check indexes into both lists.
    ASSERT_THAT(data.dir_agency,
                FieldsAre(7, "Parks; Lakes", "3", 8, 9, 0, 0, 0, "",
                          ElementsAre(FieldsAre(0, "Parks, State", SizeIs(1)), FieldsAre(2, "", IsEmpty()))));
    // Commas are replaced one by one, so two in a row give two semicolons.
    EXPECT_EQ(data.dir_agency.cats[0].subcats[0].scName, "East;; West");

    ASSERT_TRUE(client.CallGetSubcatFreqs(11));
    EXPECT_THAT(data.dir_conv_freqs.at(1),
                FieldsAre(1102, 154.875, 0, "KZZ123", "Sheriff Tactical; North", "SO TAC;N", "023 DPL", "4",
                          "RM", SizeIs(1), 2, updated));
    ASSERT_TRUE(client.CallGetSubcatFreqs(21));
    EXPECT_EQ(data.dir_conv_freqs.at(0).first_tag(), 14);
    // A frequency without tags gives 0 in place of a tag number.
    EXPECT_EQ(data.dir_conv_freqs.at(1).first_tag(), 0);
}

TEST_F(DirectoryAnswers, DescribeATrunkedSystem)
{
    // Refers into the shared data, so it shows the result of whichever call came last.
    const DirTrsDetails& details = data.dir_trs_details;
    ASSERT_TRUE(client.CallGetTrsDetails(105));
    EXPECT_TRUE(details.fleetmapPresent);
    EXPECT_THAT(details.fleetmap, ElementsAre("A", "B", "2", "2", "2", "2", "2", "2"));

    // System 102 is fetched after 105, which had a fleet map. The blank entries and the false at
    // the end of the expected fields show that the map does not survive the next system.
    ASSERT_TRUE(client.CallGetTrsSites(102) && client.CallGetTrsDetails(102));
    const auto band_plan = ElementsAre(FieldsAre("406.0000", "12.5", "380"));
    EXPECT_THAT(details,
                FieldsAre("Westmark State Radio", 1, 2, 1, "Alderton", ElementsAre(100, 110), ElementsAre(10),
                          "US", 44.25, -101.5, 25, updated, ElementsAre(FieldsAre("A102", "105.88", "ABCDE")),
                          band_plan, testing::Each(""), false));
    const DirSite site = data.dir_sites.at(0);
    // std::tie picks out the members to compare; the lists of the site are checked on their own
    // below.
    EXPECT_THAT(
        std::tie(site.siteId, site.sid, site.siteNumber, site.siteDescr, site.siteNeighbors,
                 site.siteLocation, site.siteCtid, site.siteCt, site.siteModulation, site.siteNotes,
                 site.lat),
        FieldsAre(1021, 102, 1, "Mount Alder", "3,4", "Alderton", "100", "105.88", "FM", "Made up", 44.25));
    EXPECT_THAT(site.siteLicenses, ElementsAre("WZZZ456"));
    EXPECT_THAT(site.bandplan, band_plan);
    EXPECT_THAT(site.siteFreqs, ElementsAre(FieldsAre(1, 406.1125, "d"), FieldsAre(2, 406.7625, "a"),
                                            FieldsAre(3, 407.3625, "")));
}

TEST_F(DirectoryAnswers, PutTalkgroupsIntoTheirCategory)
{
    // The categories have to be there first, since the talkgroups are stored inside the one with
    // the number asked for, 1011.
    ASSERT_TRUE(client.CallGetTrsTalkgroupCats(101) && client.CallGetTrsTalkgroups(0, 101, 1011));
    EXPECT_THAT(data.dir_tg_cats.at(1),
                FieldsAre(1012, 101, "Fire", 2, 1, 44.25, -101.5, 25, updated, IsEmpty()));
    EXPECT_THAT(data.dir_tg_cats.at(0).talkgroups.at(1),
                FieldsAre(101102, 1648, "", false, "Sheriff Cars; North", "SO CARS;N", "A",
                          ElementsAre(FieldsAre(23, "")), 1011, 2, updated));

    ASSERT_TRUE(client.CallGetTrsTalkgroupCats(104) && client.CallGetTrsTalkgroups(0, 104, 1041));
    EXPECT_EQ(data.dir_tg_cats.at(0).tgCname, "All");
    EXPECT_TRUE(data.dir_tg_cats.at(0).talkgroups.at(0).tgLtr);

    // Empties the categories while the request is on its way, so that the answer finds no place to
    // go. The call must then report failure and not write into a category that is gone.
    service.on_request = [&](const auto&) { data.dir_tg_cats.clear(); };
    EXPECT_FALSE(client.CallGetTrsTalkgroups(0, 104, 1041));
}

TEST_F(DirectoryAnswers, LeaveBlankWhatIsMissingOrDoesNotConvertAndReadOn)
{
    // Each element of the first item breaks a rule of its own or tests a limit: numbers too large
    // or not numeric, the word Null, a nil element with text in it, an entity next to CDATA, and
    // text where a list belongs.
    will_return("getTrsSites", R"(
        <item>
          <siteId>32768</siteId><sid>70000</sid><siteNumber>two</siteNumber><siteCtid>Null</siteCtid>
          <siteDescr> Hill &amp; <![CDATA[<Dale>]]> </siteDescr><siteNotes xsi:nil="1">stale</siteNotes>
          <lat>NaN</lat><lon> -1.5 </lon><splinter>99999999999</splinter><rebanded>1</rebanded>
          <siteFreqs>none</siteFreqs><bandplan><item><base/><offset/></item></bandplan>
        </item>
        <item/><item xsi:nil="true"/>
        <item><siteId>32767</siteId></item>)");
    ASSERT_TRUE(client.CallGetTrsSites(1));
    // Items that are empty or nil still count, so the valid one at the end has index 3.
    ASSERT_THAT(data.dir_sites, SizeIs(4));
    const DirSite& site = data.dir_sites[0];
    // The site number 32768 is one above the largest accepted value and becomes 0, while 32767 in
    // the last item is kept. The wider sid takes 70000. Spaces around the description are
    // preserved.
    EXPECT_THAT(
        std::tie(site.siteId, site.sid, site.siteNumber, site.siteCtid, site.siteDescr, site.siteNotes),
        FieldsAre(0, 70000, 0, "", " Hill & <Dale> ", ""));
    // Spaces around a number are ignored, as in " -1.5 ". NaN and the splinter value, which is too
    // large, become 0.
    EXPECT_THAT(std::tie(site.lat, site.lon, site.splinter, site.rebanded), FieldsAre(0, -1.5, 0, 1));
    EXPECT_THAT(site.siteFreqs, IsEmpty());
    // Empty elements give empty texts, but the third member, which is absent altogether, gets its
    // default "0".
    EXPECT_THAT(site.bandplan, ElementsAre(FieldsAre("", "", "0")));
    EXPECT_EQ(data.dir_sites[3].siteId, 32767);
}

TEST_F(DirectoryAnswers, AreDecodedAsTheyDeclareWhateverTheirPrefixes)
{
    // The envelope uses the prefix s and the response none, so elements have to be found by their
    // local names. %1 takes the encoding and %2 padding in front of the body.
    const QString answer = R"(<?xml version="1.0" encoding="%1"?>
        <s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Header/>%2<s:Body>
          <getZipcodeInfoResponse><return><city>Cañon</city></return></getZipcodeInfoResponse>
        </s:Body></s:Envelope>)";
    const QString far(100'000, u' '); // beyond what is decoded along with the declaration
    // The ñ is one byte in ISO-8859-1 and two in UTF-8, so a wrong choice of decoder spoils the
    // city. The names of the encodings come in both cases, and the last body begins with a UTF-8
    // byte order mark.
    for (const QByteArray& body :
         {answer.arg("ISO-8859-1", "").toLatin1(), answer.arg("iso-8859-1", far).toLatin1(),
          answer.arg("UTF-8", far).toUtf8(), "\xEF\xBB\xBF" + answer.arg("utf-8", "").toUtf8()}) {
        service.scripted["getZipcodeInfo"] = {.body = body};
        EXPECT_TRUE(client.CallGetZipcodeInfo(1));
        EXPECT_EQ(data.dir_zip.city, "Cañon");
    }
}

TEST(DirectoryFrequency, IsTheLeadingNumberOfItsText)
{
    // Reading stops at the first character that does not fit, so "162,55" gives 162. Spaces are
    // skipped even between digits, which makes " 1 54.43 MHz" 154.43. An exponent without digits
    // is ignored, as in "46e", and 1e999, too large for a double, gives 0 and not infinity.
    const std::pair<QString, double> cases[] = {{"851.0125", 851.0125},
                                                {"162,55", 162},
                                                {" 1 54.43 MHz", 154.43},
                                                {"-1.5e2", -150},
                                                {".5", 0.5},
                                                {"46.", 46},
                                                {"46e", 46},
                                                {"n/a", 0},
                                                {"", 0},
                                                {"1e999", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ValText(text), value) << text;
}

// Gaps in the numbering, such as tag 5 or type 11, give an empty text just as numbers outside it
// do. Unknown is the name of type 91 itself and not a fallback, and type 0 is a valid one.
TEST(DirectoryNames, AreEmptyForNumbersThatHaveNone)
{
    for (const auto& [id, name] :
         std::map<int, QString>{{-1, ""}, {5, ""}, {7, "Law TAC"}, {210, "Custom 3"}, {300, ""}})
        EXPECT_EQ(dir_tag_name(id), name) << id;
    for (const auto& [type, name] :
         std::map<int, QString>{{0, "Motorola"}, {11, ""}, {91, "Unknown"}, {100, ""}})
        EXPECT_EQ(trs_type_name(type), name) << type;
}

} // namespace
} // namespace qav::test
