#pragma once

#include "platform/clock.h"

#include <QString>

namespace qav {

inline constexpr char directory_domain[] = "radioreference.com";
inline constexpr char directory_web_site[] = "https://www.radioreference.com";

/// The user's account with the directory.
struct DirLogin {
    QString username;
    QString password;
};

/// Where the service is, and what the client needs beside an account.
struct ServiceSetup {
    QString service_url; ///< ends in "/"; https, or http to a loopback address
    QString app_key;
    QString work_folder; ///< for the copy of the service description and the fault log
    Milliseconds description_limit = 30s;
    Milliseconds request_limit = 60s;

    /// From the registry values "service_url" and "app_key", or their defaults. Creates the work folder.
    static ServiceSetup stored();

    QString wsdl_file() const { return work_folder + "/RR_Soap.wsdl"; }
    QString fault_log() const { return work_folder + "/faultlog.txt"; }
};

} // namespace qav
