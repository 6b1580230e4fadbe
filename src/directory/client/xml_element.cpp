/*
 * Reads an XML document into a tree of XmlElement in one pass. parse_xml drives the stream reader
 * and read_element builds each element by recursion, both on the same reader, so an error anywhere
 * stops all levels. Lookups on the tree give a nil element where nothing is found.
 */
#include "directory/client/xml_element.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace qav {
namespace {

using namespace Qt::StringLiterals;

/// Far beyond any real document, and far from overflowing the stack.
constexpr int deepest_nesting = 64;

// Lookups return this by reference, so chains such as a["b"]["c"] work without tests in between.
const XmlElement absent;

XmlElement read_element(QXmlStreamReader& xml, int depth)
{
    XmlElement element{.name = xml.name().toString(), .nil = false};
    const QXmlStreamAttributes attributes = xml.attributes(); // const, or the loop would copy them
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.prefix().isEmpty())
            element.attributes.insert(attribute.name().toString(), attribute.value().toString());
        else if (attribute.name() == "nil"_L1)
            element.nil = attribute.value() == "true"_L1 || attribute.value() == "1"_L1;
    }
    // The root has depth 1, so level 65 raises the error that makes parse_xml give nothing. A nil
    // element is skipped up to its end tag, which leaves the reader ready for the next sibling.
    if (depth > deepest_nesting)
        xml.raiseError();
    else if (element.nil)
        xml.skipCurrentElement();

    // Each nested call consumes its own end tag, so the one that ends this loop is this element's.
    while (!element.nil && !xml.hasError() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(read_element(xml, depth + 1));
        else if (xml.isCharacters() && element.children.empty())
            element.text += xml.text();
    }
    // Text is kept in leaves only; before a first child it is mostly indentation.
    if (!element.children.empty())
        element.text.clear();
    return element;
}

} // namespace

const XmlElement& XmlElement::operator[](QLatin1StringView child_name) const
{
    const auto found = std::ranges::find_if(children, [&](const auto& c) { return c.name == child_name; });
    return found == children.end() ? absent : *found;
}

const XmlElement& XmlElement::first_child() const
{
    return children.empty() ? absent : children.front();
}

std::optional<XmlElement> parse_xml(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    // Prefixes are not resolved, and elements are told apart by their local names.
    xml.setNamespaceProcessing(false);
    std::optional<XmlElement> root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD())
            return std::nullopt;
        if (xml.isStartElement())
            root = read_element(xml, 1);
    }
    // Must be asked before the root is used, as read_element returns a partial element after an
    // error.
    if (xml.hasError())
        return std::nullopt;
    return root;
}

} // namespace qav
