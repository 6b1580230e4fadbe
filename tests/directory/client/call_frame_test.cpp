/*
 * Runs directory calls against a service on the loopback address and checks what was sent and what
 * is left in the data, the messages and faultlog.txt. A test usually puts a reply in
 * service.scripted under the operation's name, makes the call, then reads service.requests or
 * data. The fixture has already logged in and emptied the request list, so the requests found are
 * the test's own. Events keep running while a call waits, so the service can call back into the
 * client. The last tests cover the background refresh, which returns at once and has to be waited
 * for.
 */
#include "client_fixture.h"

#include <QRegularExpression>
#include <QTest>

namespace qav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using DirectoryCall = LoggedInClientTest;

TEST_F(DirectoryCall, SendsItsParametersAndThenTheEscapedAccount)
{
    // The password mixes XML markup, a quote, a non-ASCII letter and %1, which QString::arg would
    // take for a placeholder. It must arrive unchanged once the service has parsed the request.
    service.accepted_password = "</password>&\"é%1";
    ASSERT_TRUE(client.INITSOAP({account.username, service.accepted_password}));
    // The first argument of the next call, 0, picks the entry of dir_tg_cats that receives the
    // talkgroups, so that entry has to exist beforehand.
    data.dir_tg_cats.resize(1);
    ASSERT_TRUE(client.CallGetTrsTalkgroups(0, 101, 1011, 2, 1616));

    const DirectoryRequest request = service.requests.back();
    // The index 0 is not sent. The other four numbers come first in argument order, then the
    // account fields, and ElementsAre checks the order as well as the values.
    EXPECT_THAT(request.parameters,
                ElementsAre("sid=101", "tgCid=1011", "tgTag=2", "tgDec=1616", "authInfo.username=listener",
                            "authInfo.password=" + service.accepted_password, "authInfo.appKey=24681357",
                            "authInfo.version=9"));
    EXPECT_EQ(request.http.headers["content-type"], "text/xml; charset=UTF-8");
    EXPECT_EQ(request.method_namespace, "http://api.radioreference.com/soap2");

    // The namespace belongs to the operation: this one ends in a slash, the one above does not, so
    // a single constant for both would fail.
    ASSERT_TRUE(client.CallGetCountyInfo(100));
    EXPECT_EQ(service.requests.back().method_namespace, "http://api.radioreference.com/soap2/");
}

TEST_F(DirectoryCall, SendsTheSoapActionAsWrittenButNoneThatWouldBreakTheHeader)
{
    // Logs in with a description whose getUserData action is replaced, and returns the header that
    // was sent. The list is emptied after the login because the download of the description is a
    // request too; without that, nullopt could not stand for a call that was held back.
    const auto action_sent = [&](const QByteArray& action) -> std::optional<QByteArray> {
        const QByteArray usual = "http://api.radioreference.com/soap2#getUserData";
        service.scripted["wsdl"] = {.body = Service::description().replace(usual, action)};
        EXPECT_TRUE(client.INITSOAP(account));
        service.requests.clear();
        client.CallGetUserData();
        if (service.requests.empty())
            return std::nullopt;
        return service.requests.back().http.headers["soapaction"];
    };
    EXPECT_EQ(action_sent("urn:x:act;v=9,op(x)"), "\"urn:x:act;v=9,op(x)\"");
    // An XML parser turns the two character references into CR and LF, which would end the header
    // and start another. The login still succeeds; it is the call that is not sent, and no message
    // appears.
    EXPECT_EQ(action_sent("urn:x:act&#13;&#10;X-Forged: 1"), std::nullopt);
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(DirectoryCall, ShowsAndLogsAFaultWithoutTheSecrets)
{
    ASSERT_TRUE(client.INITSOAP({account.username, "a<b&c"}));
    HttpReply echo =
        Service::fault("AUTH", "Refused a<b&c with 24681357\nin <password>a&lt;b&amp;c</password>");
    // To an XML parser &#60; and &lt; are the same character, so searching the raw reply for the
    // password in its usual escaped form would miss this spelling.
    echo.body.replace("a&lt;b", "a&#60;b");
    service.scripted["getUserData"] = echo;
    write("faultlog.txt", "earlier\r\n");

    EXPECT_FALSE(client.CallGetUserData());
    EXPECT_THAT(messages.texts(),
                ElementsAre("FaultCode:   AUTH\r\n"
                            "FaultString: Refused *** with ***\nin <password>***</password>"));
    // The new entry follows the earlier text, and the empty last element shows that it ends in a
    // line break. The password and the key are masked, while the user name stays readable.
    const QStringList lines = QString(contents("faultlog.txt")).split("\r\n");
    ASSERT_THAT(lines,
                ElementsAre("earlier", HasText(QRegularExpression(R"(^\d\d-\d\d-\d{4}/\d\d:\d\d:\d\d$)")),
                            "Application: 250", "Key:***", "USer:listener", "PW:***", "Version:9",
                            HasText("Refused *** with *** in &lt;password&gt;***&lt;"), ""));
}

TEST_F(DirectoryCall, FailsSilentlyOnWhatIsNoAnswer)
{
    const QByteArray good = Service::answer("getUserData", "<username>me</username>").body;
    // Adds a document type that declares the entity e and makes the user name refer to it, so a
    // parser that accepted the declaration would have something to expand.
    const auto with_dtd = [&](const QByteArray& entity) {
        return QByteArray(good).replace("?>", "?><!DOCTYPE x [" + entity + "]>").replace(">me<", ">&e;<");
    };
    // The 503 reply carries a good body, so the status alone must make it fail. The cut_short one
    // has the whole text, but its delivery breaks off. The last one nests 100,000 elements, which
    // could exhaust the stack of a recursive reader.
    const HttpReply replies[] = {
        {.status = 500},
        {.status = 503, .body = good},
        Service::rubbish(),
        {.body = "<Envelope><Body/></Envelope>"},
        {.body = good.chopped(5)},
        {.body = good, .delivery = HttpReply::Delivery::cut_short},
        {.body = with_dtd("<!ENTITY e 'expanded'>")},
        {.body = with_dtd("<!ENTITY e SYSTEM '" + service.url().toLatin1() + "entity'>")},
        Service::answer("getUserData", QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000)),
    };
    for (const HttpReply& reply : replies) {
        service.scripted["getUserData"] = reply;
        EXPECT_FALSE(client.CallGetUserData()) << "reply " << &reply - replies;
    }
    // The external entity points at this same service, so fetching it would show up here as
    // another operation.
    EXPECT_THAT(service.operations(), testing::Each("getUserData"));
    EXPECT_THAT(messages.texts(), IsEmpty());
    EXPECT_EQ(contents("faultlog.txt"), "");
}

TEST_F(DirectoryCall, RefusesAnAnswerThatIsTooLarge)
{
    const QByteArray good = Service::answer("getUserData", "<username>me</username>").body;
    // 64 << 20 is 67,108,864 blanks. Blanks after the root element are legal XML, so the size is
    // the one reason left to refuse this answer.
    service.scripted["getUserData"] = {.body = good + QByteArray(64 << 20, ' ')};
    EXPECT_FALSE(client.CallGetUserData());
    EXPECT_THAT(messages.texts(), ElementsAre("The answer from 127.0.0.1 is too large."));
    EXPECT_EQ(data.dir_user.username, "");
}

TEST_F(DirectoryCall, GivesUpAfterItsTimeLimit)
{
    // The limits differ, 30 s and then 50 ms. Unlike a download of the description that times out,
    // the call fails without a message.
    DirectoryClient impatient(data, messages, {service.url(), "1", directory.path(), 30s, 50ms});
    ASSERT_TRUE(impatient.INITSOAP(account));
    service.scripted["getUserData"] = Service::stall();
    EXPECT_FALSE(impatient.CallGetUserData());
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(DirectoryCall, RunsAloneAndCanBeAbandoned)
{
    ASSERT_TRUE(client.CallGetZipcodeInfo(12345));
    service.scripted["getTrsSites"] = Service::stall();
    // Runs while CallGetTrsSites is still waiting. Other calls and a new login are refused at
    // once, keep_alive sends nothing, and abandon ends the wait that the stalled reply would
    // otherwise prolong.
    service.on_request = [&](const auto&) {
        EXPECT_TRUE(client.busy());
        EXPECT_FALSE(client.CallGetZipcodeInfo(54321));
        EXPECT_FALSE(client.INITSOAP(account));
        client.keep_alive(1);
        client.abandon();
    };
    EXPECT_FALSE(client.CallGetTrsSites(101));
    // The refused zip code call must not have cleared or replaced the result of the earlier one.
    EXPECT_EQ(data.dir_zip.city, "Alderton");

    // Without this reset the handler would abandon the next call as well.
    service.on_request = {};
    EXPECT_TRUE(client.CallGetTrsDetails(101));
    EXPECT_THAT(service.operations(), ElementsAre("getZipcodeInfo", "getTrsSites", "getTrsDetails"));
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(DirectoryCall, NeverLetsAnEarlierAnswerPassForTheNewOne)
{
    struct Case {
        QString operation;
        std::function<bool()> call;
        std::function<bool()> is_filled;
        // True for the lists that keep their contents when no usable answer comes; the other
        // results are emptied even then.
        bool outlives_failure = false;
    };
    auto& c = client;
    const auto& d = data;
    // clang-format off
    const Case cases[] = {
        {"getUserData", [&] { return c.CallGetUserData(); }, [&] { return d.dir_user.subExpireDate != ""; }},
        {"getCountryInfo", [&] { return c.CallGetCountryInfo(1); }, [&] { return !d.dir_states.empty(); }},
        {"getStateInfo", [&] { return c.CallGetStateInfo(10); }, [&] { return d.dir_state.stid != 0; }},
        {"getCountyInfo", [&] { return c.CallGetCountyInfo(100); }, [&] { return d.dir_county.ctid != 0; }},
        {"getAgencyInfo", [&] { return c.CallGetAgencyInfo(910); }, [&] { return d.dir_agency.aid != 0; }},
        {"getSubcatFreqs", [&] { return c.CallGetSubcatFreqs(11); }, [&] { return !d.dir_conv_freqs.empty(); }},
        {"getZipcodeInfo", [&] { return c.CallGetZipcodeInfo(12345); }, [&] { return d.dir_zip.ctid != 0; }},
        {"getTrsDetails", [&] { return c.CallGetTrsDetails(101); }, [&] { return d.dir_trs_details.sType != 0; }},
        {"getTrsSites", [&] { return c.CallGetTrsSites(101); }, [&] { return !d.dir_sites.empty(); }},
        {"getTrsTalkgroups", [&] { return c.CallGetTrsTalkgroups(0, 101, 1011); },
         [&] { return !d.dir_tg_cats[0].talkgroups.empty(); }},
        {"getTrsTalkgroupCats", [&] { return c.CallGetTrsTalkgroupCats(101); }, [&] { return !d.dir_tg_cats.empty(); }},
        {"getTag", [&] { return c.CallGetTag(); }, [&] { return !d.dir_tags.empty(); }, true},
        {"getMode", [&] { return c.CallGetMode(); }, [&] { return !d.dir_modes.empty(); }, true},
        {"getTrsType", [&] { return c.CallGetTrsType(); }, [&] { return !d.dir_trs_types.empty(); }, true},
        {"getTrsFlavor", [&] { return c.CallGetTrsFlavor(); }, [&] { return !d.dir_trs_flavors.empty(); }, true},
        {"getTrsVoice", [&] { return c.CallGetTrsVoice(); }, [&] { return !d.dir_trs_voices.empty(); }, true},
        {"getMetroArea", [&] { return c.CallGetMetroArea(); }, [&] { return !d.dir_metros.empty(); }, true},
    };
    // clang-format on
    data.dir_tg_cats.resize(1);
    // The order of the table matters: getTrsTalkgroupCats ends with dir_tg_cats empty, so
    // getTrsTalkgroups, which needs entry 0, has to come before it.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        const std::pair<HttpReply, bool> replies[] = {
            {Service::rubbish(), false},
            {Service::answer(each.operation, {}), true},
            {Service::answer(each.operation, ""), true},
            {Service::answer("other", "<item><stid>1</stid></item>"), true},
        };
        messages.shown.clear();
        for (const auto& [reply, is_answer] : replies) {
            service.scripted.clear();
            // With nothing scripted the service gives its normal answer, so there is old data that
            // a later reply could wrongly leave in place.
            ASSERT_TRUE(each.call() && each.is_filled());
            service.scripted[each.operation] = reply;
            EXPECT_EQ(each.call(), is_answer);
            // For getTag, rubbish gives true && !false, so the old tags stay; an empty answer
            // gives true && !true, so they go. For getUserData both give false.
            EXPECT_EQ(each.is_filled(), each.outlives_failure && !is_answer);
        }
        if (each.operation == "getCountryInfo")
            EXPECT_THAT(messages.texts(), IsEmpty());
        else
            EXPECT_THAT(messages.texts(), ElementsAre("Unexpected Return:otherResponse - " + each.operation));
    }
}

using KeepAlive = LoggedInClientTest;

// keep_alive leaves busy() false and its result arrives through the event loop, hence qWaitFor.
// After the fault the data does not change, so the log entry is the sign that the second refresh
// has ended.
TEST_F(KeepAlive, RefreshesTheCountryButKeepsItSilentlyAfterAFault)
{
    client.keep_alive(1);
    EXPECT_FALSE(client.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data.dir_states.empty(); }));

    service.scripted["getCountryInfo"] = Service::fault("Server", "Busy");
    client.keep_alive(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents("faultlog.txt").contains("Busy"); }));
    EXPECT_THAT(data.dir_states, SizeIs(2));
    EXPECT_THAT(data.dir_country_agencies, SizeIs(1));
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(KeepAlive, GivesWayToACall)
{
    service.scripted["getCountryInfo"] = Service::stall();
    client.keep_alive(1);
    // Waits until the stalled refresh has reached the service; otherwise the next call might not
    // meet a request under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.requests.empty(); }));
    EXPECT_TRUE(client.CallGetStateInfo(10));
    client.keep_alive(1); // still under way when the client goes
}

} // namespace
} // namespace qav::test
