#pragma once

#include "directory/client/envelope.h"
#include "directory/client/xml_element.h"
#include "platform/result.h"

namespace qav {

/// Appends the seven lines that tell of one fault. They hold neither the password nor the key.
Status log_fault(const QString& path, const XmlElement& envelope, const AuthInfo& auth_info);

} // namespace qav
