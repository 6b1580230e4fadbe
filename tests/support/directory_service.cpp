/*
 * Stands in for the directory's SOAP service, so that a client can be tested without a network.
 * Each HTTP request is decoded into a DirectoryRequest, recorded, shown to on_request and then
 * answered: by a scripted reply if there is one for its operation, otherwise with the service
 * description or with made-up data. The table of signatures serves both sides, as the description
 * is generated from it and incoming calls are checked against it. A new operation therefore needs
 * an entry there as well as a made-up answer.
 */
#include "support/directory_service.h"

#include "platform/registry.h"
#include "support/made_up_county.h"

#include <QDomDocument>

namespace qav::test {
namespace {

// Appears in the description, in the replies and in the SOAPAction that is_well_made expects, so
// all of them change together.
const QString service_namespace = "http://api.radioreference.com/soap2";

/// With the parameters that come before authInfo.
const std::map<QString, QStringList> signatures = {
    {"getUserData", {}},
    {"getTag", {"id"}},
    {"getMode", {"mode"}},
    {"getTrsType", {"id"}},
    {"getTrsFlavor", {"id"}},
    {"getTrsVoice", {"id"}},
    {"getMetroArea", {"mid"}},
    {"getCountryList", {}},
    {"getCountryInfo", {"coid"}},
    {"getStateInfo", {"stid"}},
    {"getCountyInfo", {"ctid"}},
    {"getAgencyInfo", {"aid"}},
    {"getSubcatFreqs", {"scid"}},
    {"getZipcodeInfo", {"zipcode"}},
    {"getTrsDetails", {"sid"}},
    {"getTrsSites", {"sid"}},
    {"getTrsTalkgroupCats", {"sid"}},
    {"getTrsTalkgroups", {"sid", "tgCid", "tgTag", "tgDec"}},
};

// The address is plain HTTP and leads nowhere; the documentation holds a letter beyond ASCII.
const QString definitions_xml = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:tns="%1" targetNamespace="%1">
  <documentation>Radio à la carte</documentation>
  <types><xsd:schema targetNamespace="%1"/></types>%2
  <portType name="DirectoryPortType">%3
  </portType>
  <binding name="DirectoryBinding" type="tns:DirectoryPortType">
    <soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>%4
  </binding>
  <service name="Directory">
    <port name="DirectoryPort" binding="tns:DirectoryBinding">
      <soap:address location="http://directory.invalid/soap2/index.php"/>
    </port>
  </service>
</definitions>)";

// %1 is the operation and %2 its own parameters, which precede authInfo just as is_well_made
// demands.
const QString messages_xml = R"(
  <message name="%1">%2<part name="authInfo" type="tns:authInfo"/></message>
  <message name="%1Response"><part name="return" type="xsd:anyType"/></message>)";

const QString port_xml = R"(
    <operation name="%1">
      <documentation>%1</documentation><input message="tns:%1"/><output message="tns:%1Response"/>
    </operation>)";

// The soapAction given here is what a client has to send back in its header, there in double
// quotes.
const QString binding_xml = R"(
    <operation name="%1">
      <soap:operation soapAction="%2#%1" style="rpc"/>
      <input><soap:body use="encoded" namespace="%2"/></input>
      <output><soap:body use="encoded" namespace="%2"/></output>
    </operation>)";

const QString envelope_xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
    xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:ns1="%1">
  <SOAP-ENV:Body>%2</SOAP-ENV:Body>
</SOAP-ENV:Envelope>)";

QByteArray envelope(const QString& content)
{
    // Passing both texts to one arg call fills them in a single pass. With two chained calls, a %1
    // or %2 inside the content could be taken for a placeholder.
    return envelope_xml.arg(service_namespace, content).toUtf8();
}

// Flattens the call into "path=text" entries in document order, descending into elements that have
// child elements. A username inside authInfo becomes "authInfo.username=..." and an empty element
// becomes "name=".
void collect_parameters(const QDomElement& parent, const QString& path, QStringList& parameters)
{
    for (auto child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.firstChildElement().isNull())
            parameters << path + child.tagName() + '=' + child.text();
        else
            collect_parameters(child, path + child.tagName() + '.', parameters);
    }
}

// A request that fits neither form keeps an empty operation. It is still recorded, and perform
// then turns it down because no signature has that name.
DirectoryRequest decode(const HttpRequest& http)
{
    DirectoryRequest request{.http = http};
    QDomDocument document;
    // The query has to match to the letter, version included.
    if (http.method == "GET" && http.target == "/soap2/?wsdl&v=9") {
        request.operation = "wsdl";
    } else if (http.method == "POST" && http.target == "/soap2/index.php" &&
               document.setContent(http.body, true)) {
        // The call is the first element inside Body. localName and namespaceURI work only because
        // setContent was told to process namespaces. Without a Body the lookups yield null
        // elements, and the operation stays empty.
        const QDomElement method = document.documentElement()
                                       .firstChildElement("Body", "http://schemas.xmlsoap.org/soap/envelope/")
                                       .firstChildElement();
        request.operation = method.localName();
        request.method_namespace = method.namespaceURI();
        collect_parameters(method, {}, request.parameters);
    }
    return request;
}

// Compares names and their order, not values: getTrsSites must send sid, then the username,
// password, appKey and version of authInfo, with nothing missing or added.
bool is_well_made(const DirectoryRequest& request)
{
    const auto signature = signatures.find(request.operation);
    if (signature == signatures.end())
        return false;
    QStringList names;
    for (const QString& parameter : request.parameters)
        names << parameter.section('=', 0, 0);
    const QStringList auth_info = {"authInfo.username", "authInfo.password", "authInfo.appKey",
                                   "authInfo.version"};
    // The quotes belong to the header's value. The header is looked up in lower case because the
    // HTTP server stores names that way.
    const QString soap_action = QString("\"%1#%2\"").arg(service_namespace, request.operation);
    return names == signature->second + auth_info && request.http.headers["soapaction"] == soap_action;
}

} // namespace

// Gives the first match, or a null text if there is none. The '=' added to the name keeps "sid"
// from matching a longer name, and cutting at the first '=' alone leaves any later ones in the
// value.
QString DirectoryRequest::parameter(const QString& name) const
{
    for (const QString& parameter : parameters) {
        if (parameter.startsWith(name + '='))
            return parameter.section('=', 1);
    }
    return {};
}

// The handler holds on to this, so the object must stay where it was made. server_ is the last
// member, hence built after and destroyed before the state that handle uses.
DirectoryService::DirectoryService(const std::optional<QSslConfiguration>& tls)
    : server_([this](const HttpRequest& http) { return handle(http); }, tls)
{
}

// The address ends in /soap2/, and a client gets the description by adding ?wsdl&v=9. Calls have
// to come to /soap2/index.php on this same host, not on the one named in the description.
void DirectoryService::advertise() const
{
    write_registry_text(R"(Software\Vorel\Lookr\settings)", "service_url", url());
}

// In order of arrival, with "wsdl" for the description and an empty entry for a request that could
// not be decoded.
QStringList DirectoryService::operations() const
{
    QStringList operations;
    for (const DirectoryRequest& request : requests)
        operations << request.operation;
    return operations;
}

// With no argument nothing is left out, since no operation has an empty name. The operations
// appear sorted by name, the order of the map.
QByteArray DirectoryService::description(const QString& without)
{
    QString messages, ports, bindings;
    for (const auto& [operation, parameters] : signatures) {
        if (operation == without)
            continue;
        QString parts;
        for (const QString& parameter : parameters)
            parts += QString(R"(<part name="%1" type="xsd:int"/>)").arg(parameter);
        messages += messages_xml.arg(operation, parts);
        ports += port_xml.arg(operation);
        bindings += binding_xml.arg(operation, service_namespace);
    }
    // Latin-1 because the XML declares ISO-8859-1: the accented letter has to go out as one byte.
    return definitions_xml.arg(service_namespace, messages, ports, bindings).toLatin1();
}

HttpReply DirectoryService::answer(const QString& operation, const QString& content)
{
    // Null and empty differ: a null content gives a nil return value, an empty one a return
    // element with nothing in it. Content goes in as XML, so the caller must escape plain text.
    const QString element =
        content.isNull() ? R"(<return xsi:nil="true"/>)" : "<return>" + content + "</return>";
    return {.body = envelope(QString("<ns1:%1Response>%2</ns1:%1Response>").arg(operation, element))};
}

HttpReply DirectoryService::fault(const QString& code, const QString& text)
{
    const QString fault =
        "<SOAP-ENV:Fault><faultcode>%1</faultcode><faultstring>%2</faultstring></SOAP-ENV:Fault>";
    // SOAP 1.1 sends faults over HTTP with status 500. The text is escaped here, the code is not.
    return {.status = 500, .body = envelope(fault.arg(code, text.toHtmlEscaped()))};
}

HttpReply DirectoryService::handle(const HttpRequest& http)
{
    const DirectoryRequest request = decode(http);
    // Recorded before the hook runs, so on_request already finds this request in the list.
    requests.push_back(request);
    if (on_request)
        on_request(request);
    // Looked up after on_request, which can thus script the reply to the very request it is shown.
    // A scripted reply skips the checks of account and form.
    if (const auto reply = scripted.find(request.operation); reply != scripted.end())
        return reply->second;
    return request.operation == "wsdl" ? describe(http) : perform(request);
}

HttpReply DirectoryService::describe(const HttpRequest& http) const
{
    // Built from accepted_password, so changing that member turns away the old password here and
    // in perform alike.
    const QByteArray account = "Basic " + (username + ':' + accepted_password).toLatin1().toBase64();
    if (description_needs_account && http.headers["authorization"] != account)
        return {.status = 401, .extra_header = R"(WWW-Authenticate: Basic realm="directory")"};
    return {.body = description()};
}

HttpReply DirectoryService::perform(const DirectoryRequest& request) const
{
    // Has to come first: signatures.at below would throw for an operation that is not in the
    // table.
    if (!is_well_made(request))
        return {.status = 500};
    if (request.parameter("authInfo.appKey").isEmpty() || request.parameter("authInfo.version") != "9")
        return fault("AUTH", "Unknown application.");
    if (request.parameter("authInfo.username") != username ||
        request.parameter("authInfo.password") != accepted_password)
        return fault("AUTH", "Invalid user name or password.");

    // The parameter that selects the made-up data is the operation's first, except for talkgroups,
    // which go by category rather than by system. Operations without parameters, such as
    // getCountryList, find nothing and pass 0.
    const QString key =
        request.operation == "getTrsTalkgroups" ? "tgCid" : signatures.at(request.operation).value(0);
    return answer(request.operation, made_up_answer(request.operation, request.parameter(key).toInt()));
}

} // namespace qav::test
