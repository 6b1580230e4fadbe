#pragma once

#include "platform/messages.h"
#include "platform/secrets.h"

#include <QByteArray>
#include <QString>

// What the directory client and its window need of the computer they run on.
namespace qav {

/// The import window's settings. The fallback is given as it is meant, without the stored trailing "x".
QString GetRRSetting(const QString& name, const QString& fallback = {});
void SaveRRSetting(const QString& name, const QString& setting);

/// The account's password is kept in the keyring, or not at all.
QString stored_directory_password(Secrets& secrets);
void store_directory_password(Secrets& secrets, const QString& password);

enum class SpecialFolder { application_data, documents };
QString SpecialFolderPath(SpecialFolder folder);

/// Deletes soaplog.txt from the user's documents and says so if it is gone, or was never there.
void delete_soap_log(Messages& messages);

/// Of the Ethernet interface with the highest index; empty if there is none.
QString GetMACAddress();
/// The first six bytes, as in "00-1A-2B-3C-4D-5E".
QString FormatMAC(QByteArray address);

} // namespace qav
