/*
 * Gives access to the stored settings, the account's password, the user's folders and the network
 * hardware address. The password functions work as a pair: reading one that still sits among the
 * plain settings also moves it to the keyring.
 */
#include "directory/client/host.h"

#include "platform/registry.h"

#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>

namespace qav {
namespace {

constexpr char settings_key[] = R"(Software\Vorel\Lookr\settings)";
constexpr char password_secret[] = "directory password";
constexpr char plain_password_setting[] = "pass";

} // namespace

QString GetRRSetting(const QString& name, const QString& fallback)
{
    return read_registry_text(settings_key, name, fallback);
}

void SaveRRSetting(const QString& name, const QString& setting)
{
    write_registry_text(settings_key, name, setting);
}

QString stored_directory_password(Secrets& secrets)
{
    // A password found among the plain settings moves to the keyring.
    if (const QString plain = GetRRSetting(plain_password_setting); !plain.isEmpty()) {
        // This also clears the plain setting, so the next read takes the keyring branch below.
        store_directory_password(secrets, plain);
        return plain;
    }
    return secrets.read(password_secret).value_or(QString());
}

void store_directory_password(Secrets& secrets, const QString& password)
{
    secrets.write(password_secret, password);
    // Tested first, so that the setting is not created where there was none. An empty text is what
    // the reader above takes as absent.
    if (!GetRRSetting(plain_password_setting).isEmpty())
        SaveRRSetting(plain_password_setting, {});
}

QString SpecialFolderPath(SpecialFolder folder)
{
    return QStandardPaths::writableLocation(folder == SpecialFolder::documents
                                                ? QStandardPaths::DocumentsLocation
                                                : QStandardPaths::GenericDataLocation);
}

void delete_soap_log(Messages& messages)
{
    QFile log(SpecialFolderPath(SpecialFolder::documents) + "/soaplog.txt");
    // remove() also fails for a file that does not exist, hence the second test. If the file is
    // still there, nothing is said.
    if (log.remove() || !log.exists())
        messages.tell("Log file deleted.");
}

QString GetMACAddress()
{
    QNetworkInterface last;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        // A default interface has index 0, so the first Ethernet adapter always replaces it.
        if (adapter.type() == QNetworkInterface::Ethernet && adapter.index() >= last.index())
            last = adapter;
    }
    // fromHex skips the colons of the address text.
    return last.isValid() ? FormatMAC(QByteArray::fromHex(last.hardwareAddress().toLatin1())) : QString();
}

QString FormatMAC(QByteArray address)
{
    // Cuts longer addresses and fills shorter ones with zeros: the two bytes 00 1A give
    // "00-1A-00-00-00-00".
    address.resize(6, '\0');
    return QString::fromLatin1(address.toHex('-').toUpper());
}

} // namespace qav
