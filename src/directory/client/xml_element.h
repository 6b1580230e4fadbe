#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace qav {

/// An element of the service's documents. Much lighter than a DOM, which takes too long over the talkgroups
/// of a large system.
struct XmlElement {
    QString name; ///< without its prefix
    QString text;
    QHash<QString, QString> attributes; ///< those without a prefix
    std::vector<XmlElement> children;
    bool nil = true; ///< marked xsi:nil, or not there at all; it then holds nothing

    /// The first child of that name; a nil element if there is none.
    const XmlElement& operator[](QLatin1StringView child_name) const;
    const XmlElement& first_child() const;
};

/// The root element, decoded as the document declares. Nothing for a document that is not well-formed, or has
/// a DTD: SOAP allows none, so no entity is ever fetched or expanded.
std::optional<XmlElement> parse_xml(const QByteArray& document);

} // namespace qav
