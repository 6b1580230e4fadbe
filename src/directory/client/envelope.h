#pragma once

#include "directory/client/service_setup.h"

#include <utility>
#include <vector>

// SOAP 1.1 envelopes, rpc/encoded.
namespace qav {

inline constexpr char api_version[] = "9";

/// The last parameter of every request.
struct AuthInfo {
    DirLogin login;
    QString app_key;

    /// The text with "***" for the password and the key, for when the service echoes them.
    QString masked(QString text) const;
};

using SoapParameters = std::vector<std::pair<QString, int>>;

QByteArray request_envelope(const QString& method, const QString& method_namespace,
                            const SoapParameters& parameters, const AuthInfo& auth_info);

} // namespace qav
