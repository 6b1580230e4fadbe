/*
 * Checks how a login fetches the service description, which later calls depend on for their
 * namespace, action and very existence. The fixture here does not log in, so the tests call
 * INITSOAP themselves, often after scripting the reply named wsdl. A failed login must say why,
 * leave the copy in RR_Soap.wsdl as it was and make later calls fail. The last tests put the
 * service behind TLS and check which addresses and certificates the client accepts.
 */
#include "client_fixture.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>

namespace qav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString cannot_load = "Error, can't load WSDL site, check firewall settings";

using ServiceDescriptionDownload = ClientTest;

TEST_F(ServiceDescriptionDownload, IsNeededForAnyRequestAndLeavesACopy)
{
    // Fails without sending anything: the list of operations below starts with wsdl.
    EXPECT_FALSE(client.CallGetUserData());
    EXPECT_TRUE(client.INITSOAP(account));
    EXPECT_TRUE(client.CallGetUserData());

    EXPECT_THAT(service.operations(), ElementsAre("wsdl", "getUserData"));
    EXPECT_EQ(contents("RR_Soap.wsdl"), Service::description() + "\r\n");
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(ServiceDescriptionDownload, AnswersAChallengeWithTheAccountOfThisLogIn)
{
    service.description_needs_account = true;
    EXPECT_TRUE(client.INITSOAP(account));
    // Comes after a good login on purpose. If the password from that one were remembered and
    // offered again, the wrong one would pass.
    EXPECT_FALSE(client.INITSOAP({account.username, "wrong"}));
    EXPECT_THAT(messages.texts(), ElementsAre(cannot_load));
    EXPECT_TRUE(client.INITSOAP(account));
}

TEST_F(ServiceDescriptionDownload, FailsOnAnythingButADescriptionAndKeepsTheEarlierCopy)
{
    const QByteArray good = Service::description();
    const auto changed = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // The second value is the start of a more exact message expected before the general one; where
    // it is empty, the general message stands alone. The 404 reply has a good body, so its status
    // must decide, and the long one is a good description followed by 64 MiB of blanks.
    const std::pair<HttpReply, QString> cases[] = {
        {{.status = 404, .body = good}, {}},
        {{.status = 500, .body = "<html/>"}, {}},
        {{.body = ""}, {}},
        {{.body = good.chopped(20)}, {}},
        {{.body = "<html><body>Sign in to this network</body></html>"}, "ParseWSDL: "},
        {{.body = changed("targetNamespace", "other")}, "ParseWSDL: "},
        {{.body = changed("binding", "other")}, "ParseWSDL: "},
        {{.body = good, .delivery = HttpReply::Delivery::cut_short}, "HTTP connect error: "},
        {{.body = good + QByteArray(64 << 20, ' ')}, "The answer from 127.0.0.1 is too large"},
    };
    for (const auto& [reply, first_message] : cases) {
        SCOPED_TRACE(testing::Message() << reply.status << ", " << reply.body.size() << " bytes");
        service.scripted.clear();
        // Logs in with the normal description first, so that every round starts with a usable
        // client and a fresh copy on disk. The failure that follows then has something to lose.
        ASSERT_TRUE(client.INITSOAP(account));
        messages.shown.clear();
        service.scripted["wsdl"] = reply;

        EXPECT_FALSE(client.INITSOAP(account));
        if (first_message.isEmpty())
            EXPECT_THAT(messages.texts(), ElementsAre(cannot_load));
        else
            EXPECT_THAT(messages.texts(), ElementsAre(HasText(first_message), cannot_load));
        EXPECT_EQ(contents("RR_Soap.wsdl"), good + "\r\n");
        // The copy on disk survives, but the client must not go on using the description of the
        // earlier login.
        EXPECT_FALSE(client.CallGetUserData());
    }
}

TEST_F(ServiceDescriptionDownload, SaysWhyNoAnswerCame)
{
    service.scripted["wsdl"] = Service::stall();
    // A client of its own, with limits of 50 ms, keeps the wait short. The shared client is then
    // used against a stopped service, which gives the other message.
    EXPECT_FALSE(DirectoryClient(data, messages, setup_for(service.url(), 50ms)).INITSOAP(account));
    service.stop();
    EXPECT_FALSE(client.INITSOAP(account));

    EXPECT_THAT(messages.texts(), ElementsAre("Unexpected HTTP TimeOut", cannot_load,
                                              "Error, Can not connect to server.", cannot_load));
}

TEST_F(ServiceDescriptionDownload, CanBeAbandonedWithoutAMessage)
{
    service.scripted["wsdl"] = Service::stall();
    // The stall would last until the time limit, so the login is abandoned as soon as its request
    // arrives. Unlike a timeout, this produces no message, not even the general one.
    service.on_request = [&](const auto&) { client.abandon(); };
    EXPECT_FALSE(client.INITSOAP(account));
    EXPECT_THAT(messages.texts(), IsEmpty());
}

TEST_F(ServiceDescriptionDownload, AnOperationThatItLacksIsNotSent)
{
    // The description leaves out getTrsType. The login still succeeds and other operations work;
    // the call that has no entry fails before anything is sent.
    service.scripted["wsdl"] = {.body = Service::description("getTrsType")};
    ASSERT_TRUE(client.INITSOAP(account));
    EXPECT_TRUE(client.CallGetTrsFlavor());
    EXPECT_FALSE(client.CallGetTrsType());

    EXPECT_THAT(service.operations(), ElementsAre("wsdl", "getTrsFlavor"));
    EXPECT_THAT(data.dir_trs_types, IsEmpty());
}

TEST_F(ServiceDescriptionDownload, MayHoldAndAnswerFarMoreThanIsUsed)
{
    // toLatin1 writes the © as the single byte A9, which is not valid UTF-8, so the declared
    // encoding has to be respected. The text also has a type with the same name as an operation, a
    // message without parts and an operation without output, none of which may disturb the lookup
    // of getTrsSites.
    service.scripted["wsdl"] = {.body = QString(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<definitions xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" xmlns:tns="urn:later"
 xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
 xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns="http://schemas.xmlsoap.org/wsdl/" targetNamespace="urn:later">
<!-- © -->
<types><xsd:schema targetNamespace="urn:later"><xsd:import namespace="http://schemas.xmlsoap.org/wsdl/" />
 <xsd:complexType name="getTrsSites"><xsd:all><xsd:element name="zone" type="xsd:int"/></xsd:all></xsd:complexType>
 <xsd:complexType name="Sites"><xsd:complexContent><xsd:restriction base="SOAP-ENC:Array">
  <xsd:attribute ref="SOAP-ENC:arrayType" wsdl:arrayType="tns:Site[]"/></xsd:restriction></xsd:complexContent>
 </xsd:complexType></xsd:schema></types>
<message name="getNews"></message>
<message name="getTrsSites"><part name="sid" type="xsd:int" /><part name="authInfo" type="tns:authInfo" /></message>
<message name="getTrsSitesResponse"><part name="return" type="tns:Sites" /></message>
<portType name="Port">
 <operation name="getNews"><input message="tns:getNews"/></operation>
 <operation name="getTrsSites"><input message="tns:getTrsSites"/><output message="tns:getTrsSitesResponse"/></operation>
</portType>
<binding name="Binding" type="tns:Port"><soap:binding style="rpc"/>
 <operation name="getNews"><soap:operation soapAction="urn:later#getNews"/></operation>
 <operation name="getTrsSites"><soap:operation soapAction="urn:later#getTrsSites" style="rpc"/></operation>
</binding></definitions>)")
                                            .toLatin1()};
    // The prefixes SOAP-ENV, SOAP-ENC and xsi are used but not declared here, so a reader that
    // insists on resolving namespaces would reject the answer. It also holds nil values, an empty
    // array and an empty element, which must not stop the fields after them from being read.
    service.scripted["getTrsSites"] = {.body =
                                           R"(<?xml version="1.0" encoding="ISO-8859-1"?><SOAP-ENV:Envelope
 SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body><ns1:getTrsSitesResponse
 xmlns:ns1="urn:later"><return xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="tns:Site[1]"><item xsi:type="tns:Site"
 ><zone xsi:type="xsd:int">4</zone><siteDescr xsi:type="xsd:string">Fire &amp; EMS</siteDescr><lat xsi:nil="true"
 xsi:type="xsd:decimal"/><bandplan xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="tns:Plan[0]"></bandplan><siteFreqs
 ><item><colorCode/><freq xsi:type="xsd:decimal">851.01250</freq><use xsi:nil="true"/><lcn>2</lcn></item></siteFreqs
 ></item></return></ns1:getTrsSitesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)"};

    ASSERT_TRUE(client.INITSOAP(account) && client.CallGetTrsSites(7));
    const DirectoryRequest& request = service.requests.back();
    EXPECT_EQ(request.method_namespace, "urn:later");
    // The action comes from the downloaded description, and the header puts it in quotes.
    EXPECT_EQ(request.http.headers["soapaction"], "\"urn:later#getTrsSites\"");
    const DirSite& site = data.dir_sites.at(0);
    EXPECT_EQ(site.siteDescr, "Fire & EMS");
    EXPECT_THAT(site.bandplan, IsEmpty());
    // The text 851.01250 has a trailing zero, which makes no difference once it is a number.
    EXPECT_EQ(site.siteFreqs.at(0).freq, 851.0125);
    EXPECT_EQ(site.siteFreqs.at(0).lcn, 2);
}

struct DirectoryTransport : ClientTest {
    /// With a new certificate for the loopback address, signed by itself.
    QSslConfiguration server_identity()
    {
        // The address is given as a subject alternative name because the client connects to an IP
        // address and the certificate has to match it. With -nodes the key is written without a
        // passphrase, so QSslKey can read it as it is.
        QStringList arguments = QProcess::splitCommand(
            u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1");
        arguments << "-keyout" << path("key.pem") << "-out" << path("certificate.pem");
        QProcess openssl;
        openssl.start("openssl", arguments);
        EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0) << "the openssl command is needed";

        QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
        identity.setLocalCertificate(QSslCertificate(contents("certificate.pem")));
        identity.setPrivateKey(QSslKey(contents("key.pem"), QSsl::Ec));
        // The server does not ask the client for a certificate; the client's check of the server
        // is unaffected.
        identity.setPeerVerifyMode(QSslSocket::VerifyNone);
        return identity;
    }
};

TEST_F(DirectoryTransport, NeedsATrustedCertificateAndNeverFallsBackToPlainHttp)
{
    const QSslConfiguration identity = server_identity();
    Service secure(identity);
    DirectoryClient secure_client(data, messages, setup_for(secure.url()));
    EXPECT_FALSE(secure_client.INITSOAP(account));
    // The connection fails during the handshake, so no request, and thus no account, reaches the
    // service.
    EXPECT_THAT(secure.requests, IsEmpty());
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("Check your firewall!"), cannot_load));

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration is shared by the whole process. The guard restores it even when an
    // ASSERT leaves the test early, so that other tests do not inherit the added certificate.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The client was built before the default changed, so it must pick up the new configuration
    // for this login.
    ASSERT_TRUE(secure_client.INITSOAP(account));
    EXPECT_TRUE(secure_client.CallGetUserData());

    // Both redirects lead to the plain HTTP service of the fixture. Status 307 asks for the same
    // request with the same body, which would send the account unencrypted; the empty request list
    // at the end shows that neither was followed.
    const QByteArray location = "Location: " + service.url().toLatin1();
    secure.scripted["getUserData"] = {.status = 307, .extra_header = location + "index.php"};
    secure.scripted["wsdl"] = {.status = 302, .extra_header = location + "?wsdl&v=9"};
    EXPECT_FALSE(secure_client.CallGetUserData());
    EXPECT_FALSE(secure_client.INITSOAP(account));
    EXPECT_THAT(service.requests, IsEmpty());
}

TEST_F(DirectoryTransport, RefusesPlainHttpBeyondLoopback)
{
    write("description", Service::description());
    for (const QString& url : {QString("http://192.0.2.1/soap2/"), QString("http://127.0.0.1.invalid/soap2/"),
                               "file://localhost" + path("description")}) {
        messages.shown.clear();
        EXPECT_FALSE(DirectoryClient(data, messages, setup_for(url)).INITSOAP(account)) << url;
        EXPECT_THAT(messages.texts(), ElementsAre(HasText("is not an https address"), cannot_load)) << url;
    }
}

} // namespace
} // namespace qav::test
