#pragma once

#include "directory/client/records.h"
#include "directory/client/xml_element.h"

// From the service's elements to records. Each `read` fills a blank value; whatever the element lacks, or
// holds in a form that does not convert, stays blank.
namespace qav {

/// A text's leading number, with an optional exponent; blanks are ignored. 0 if there is none.
double ValText(QString text);

void read(const XmlElement& element, DirUser& user);
void read(const XmlElement& element, DirTag& tag);
void read(const XmlElement& element, DirMode& mode);
void read(const XmlElement& element, DirTrsType& type);
void read(const XmlElement& element, DirTrsFlavor& flavor);
void read(const XmlElement& element, DirTrsVoice& voice);
void read(const XmlElement& element, DirMetro& metro);
void read(const XmlElement& element, DirStateRef& state);
void read(const XmlElement& element, DirAgencyRef& agency);
void read(const XmlElement& element, DirState& state);
void read(const XmlElement& element, DirCounty& county);
void read(const XmlElement& element, DirAgency& agency);
void read(const XmlElement& element, DirConvFreq& frequency);
void read(const XmlElement& element, DirZip& zip);
void read(const XmlElement& element, DirTrsDetails& details);
void read(const XmlElement& element, DirSite& site);
void read(const XmlElement& element, DirTgCat& category);
void read(const XmlElement& element, DirTalkgroup& talkgroup);

template <class Record>
void read(const XmlElement& element, std::vector<Record>& list)
{
    list.reserve(element.children.size());
    for (const XmlElement& item : element.children)
        read(item, list.emplace_back());
}

template <class T>
T read_as(const XmlElement& element)
{
    T value{};
    read(element, value);
    return value;
}

} // namespace qav
