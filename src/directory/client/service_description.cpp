/*
 * Reduces a parsed WSDL document to what a call needs: for each operation the names of its request
 * and answer elements and its SOAPAction. ParseWSDL walks the operations of the port type and
 * looks up their messages and binding by name. Operations that lack one of these are dropped
 * without a word, and FindOperation then finds nothing for them.
 */
#include "directory/client/service_description.h"

#include <algorithm>

namespace qav {
namespace {

using namespace Qt::StringLiterals;

const XmlElement* find_named(const XmlElement& parent, QLatin1StringView kind, const QString& name)
{
    // Looks at direct children only. The pointer leads into the parent and is good as long as that
    // is unchanged.
    const auto found = std::ranges::find_if(parent.children, [&](const XmlElement& child) {
        return child.name == kind && child.attributes["name"] == name;
    });
    return found == parent.children.end() ? nullptr : &*found;
}

QString message_name(const XmlElement& input_or_output)
{
    // Cuts four characters, so "tns:getThing" becomes "getThing". A missing attribute gives an
    // empty name.
    return input_or_output.attributes["message"].mid("tns:"_L1.size());
}

Error lacking(const QString& what)
{
    return {QString("The service description has no %1").arg(what)};
}

} // namespace

std::optional<ServiceDescription::Operation> ServiceDescription::FindOperation(const QString& name) const
{
    const auto found = operations.find(name);
    if (found == operations.end())
        return std::nullopt;
    return found->second;
}

Result<ServiceDescription> ParseWSDL(const XmlElement& definitions)
{
    if (definitions.name != "definitions"_L1)
        return lacking("definitions");
    ServiceDescription description{.target_namespace = definitions.attributes["targetNamespace"]};
    if (description.target_namespace.isEmpty())
        return lacking("targetNamespace");

    // Indexing gives the first child of a name, so one port type and one binding are read.
    for (const XmlElement& operation : definitions["portType"_L1].children) {
        const QString name = operation.attributes["name"];
        const QString request = message_name(operation["input"_L1]);
        const QString answer = message_name(operation["output"_L1]);
        const XmlElement* binding = find_named(definitions["binding"_L1], "operation"_L1, name);
        if (binding && find_named(definitions, "message"_L1, request) &&
            find_named(definitions, "message"_L1, answer)) {
            // This is the operation element nested in the binding's own, which has the same name
            // once prefixes are gone.
            const QString soap_action = (*binding)["operation"_L1].attributes["soapAction"];
            // The message names serve as element names in the envelopes. For a repeated operation
            // the first entry stays.
            description.operations.insert({name, {request, answer, soap_action}});
        }
    }
    if (description.operations.empty())
        return lacking("complete operation");
    return description;
}

} // namespace qav
