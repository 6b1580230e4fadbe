/*
 * Writes a fault and the circumstances of the request to a log, rebuilding the envelope as text
 * with the secrets masked on the way.
 */
#include "directory/client/fault_log.h"

#include "platform/text.h"
#include "platform/text_file.h"

#include <QDateTime>

namespace qav {
namespace {

constexpr int modelnumber = 250;

/// Masks the decoded texts, so a secret is found however the service escaped it.
QString serialized(const XmlElement& element, const AuthInfo& auth_info)
{
    // Masking comes before escaping, since the escaped text might no longer contain the secret
    // literally.
    QString content = auth_info.masked(element.text).toHtmlEscaped();
    for (const XmlElement& child : element.children)
        content += serialized(child, auth_info);
    // Both arguments are filled in at once, so a "%1" inside the content is not taken for a
    // placeholder.
    return QString("<%1>%2</%1>").arg(element.name, content);
}

} // namespace

Status log_fault(const QString& path, const XmlElement& envelope, const AuthInfo& auth_info)
{
    // The username and the envelope can hold line breaks, hence controls_to_blanks: each must stay
    // on its one line.
    const QStringList lines = {
        QDateTime::currentDateTime().toString("MM-dd-yyyy/HH:mm:ss"),
        QString("Application: %1").arg(modelnumber),
        "Key:***",
        "USer:" + controls_to_blanks(auth_info.login.username),
        "PW:***",
        QString("Version:") + api_version,
        controls_to_blanks(serialized(envelope, auth_info)),
    };
    return append_lines(path, lines);
}

} // namespace qav
