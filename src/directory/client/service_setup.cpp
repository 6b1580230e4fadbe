/*
 * Builds the setup from the stored settings, with defaults for those that are missing or blank,
 * and prepares the work folder.
 */
#include "directory/client/service_setup.h"

#include "directory/client/host.h"

#include <QDir>

namespace qav {
namespace {

QString setting_or(const QString& name, const QString& fallback)
{
    const QString setting = GetRRSetting(name).trimmed();
    return setting.isEmpty() ? fallback : setting;
}

} // namespace

ServiceSetup ServiceSetup::stored()
{
    ServiceSetup setup{
        .service_url = setting_or("service_url", "https://api.radioreference.com/soap2/"),
        .app_key = setting_or("app_key", "47092658"),
        .work_folder = SpecialFolderPath(SpecialFolder::application_data) + "/Vorelsoap/QAV8",
    };
    // SoapCaller appends "index.php" or the WSDL query directly to this address, so the slash must
    // be there.
    if (!setup.service_url.endsWith('/'))
        setup.service_url += '/';
    QDir().mkpath(setup.work_folder); // the client works without it, only keeps no files
    return setup;
}

} // namespace qav
