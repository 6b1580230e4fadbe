#pragma once

#include "directory/client/xml_element.h"
#include "platform/result.h"

#include <map>

namespace qav {

/// What the service's WSDL document says of how to call it. The address that it advertises is left out on
/// purpose: it is plain HTTP.
struct ServiceDescription {
    struct Operation {
        QString request_element;
        QString answer_element;
        QString soap_action;
    };

    QString target_namespace;
    std::map<QString, Operation> operations; ///< only those with both messages and a binding

    std::optional<Operation> FindOperation(const QString& name) const;
};

Result<ServiceDescription> ParseWSDL(const XmlElement& definitions);

} // namespace qav
