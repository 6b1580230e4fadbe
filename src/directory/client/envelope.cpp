/*
 * Builds the XML of a request and hides the account's secrets in texts that come back. The
 * envelope holds one method element with the integer parameters in the order given, followed by
 * the account data. Values are written through the XML writer, which escapes them, so a password
 * may contain "&" or "<".
 */
#include "directory/client/envelope.h"

#include <QXmlStreamWriter>

namespace qav {
namespace {

void write_value(QXmlStreamWriter& xml, const QString& name, const QString& type, const QString& value)
{
    xml.writeStartElement(name);
    xml.writeAttribute("xsi:type", type);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

void AddAuthInfo(QXmlStreamWriter& xml, const AuthInfo& auth_info)
{
    xml.writeStartElement("authInfo");
    write_value(xml, "username", "xsd:string", auth_info.login.username);
    write_value(xml, "password", "xsd:string", auth_info.login.password);
    write_value(xml, "appKey", "xsd:string", auth_info.app_key);
    write_value(xml, "version", "xsd:string", api_version);
    xml.writeEndElement();
}

} // namespace

QString AuthInfo::masked(QString text) const
{
    // The escaped form turns up where a fault quotes the request.
    for (const QString& secret : {login.password.toHtmlEscaped(), login.password, app_key}) {
        // Replacing an empty text would put "***" between all characters. The escaped password has
        // to go first: with the password "&", replacing the plain form first would turn "&amp;"
        // into "***amp;" and the escaped form would no longer be found.
        if (!secret.isEmpty())
            text.replace(secret, "***");
    }
    return text;
}

QByteArray request_envelope(const QString& method, const QString& method_namespace,
                            const SoapParameters& parameters, const AuthInfo& auth_info)
{
    QByteArray envelope;
    QXmlStreamWriter xml(&envelope);
    xml.writeStartDocument();
    xml.writeStartElement("SOAP-ENV:Envelope");
    xml.writeAttribute("xmlns:SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/");
    xml.writeAttribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    xml.writeAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.writeAttribute("SOAP-ENV:encodingStyle", "http://schemas.xmlsoap.org/soap/encoding/");
    xml.writeStartElement("SOAP-ENV:Body");
    xml.writeStartElement("m:" + method);
    // Binds the prefix "m" used in the element's own name, so it must be written before any child.
    xml.writeAttribute("xmlns:m", method_namespace);
    for (const auto& [name, value] : parameters)
        write_value(xml, name, "xsd:int", QString::number(value));
    AddAuthInfo(xml, auth_info);
    // Also closes the three elements still open: the method, the body and the envelope. The buffer
    // is complete only after this.
    xml.writeEndDocument();
    return envelope;
}

} // namespace qav
