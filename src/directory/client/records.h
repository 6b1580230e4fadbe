#pragma once

#include <QStringList>

#include <array>
#include <vector>

// What the directory tells of places, agencies and radio systems. Fields are spelled as the service spells
// them. One that an answer lacks, or that does not fit its type, is 0 or empty; lists are in answer order.
namespace qav {

struct DirUser {
    QString username;
    QString subExpireDate; ///< as the service writes it; empty without a subscription
};

struct DirTag {
    int tagId = 0;
    QString tagDescr;
};

struct DirMode {
    qint16 mode = 0;
    QString modeName;
};

struct DirTrsType {
    qint16 sType = 0;
    QString sTypeDescr;
};

struct DirTrsFlavor {
    qint16 sType = 0;
    qint16 sFlavor = 0;
    QString sFlavorDescr;
};

struct DirTrsVoice {
    qint16 sType = 0;
    qint16 sVoice = 0;
    QString sVoiceDescr;
};

struct DirMetro {
    int mid = 0;
    QString metroName;
};

/// One conventional frequency.
struct DirConvFreq {
    int fid = 0;
    double out = 0; ///< MHz
    double in = 0;  ///< MHz
    QString callsign;
    QString descr; ///< with ";" for ","
    QString alpha; ///< with ";" for ","
    QString tone;
    QString mode; ///< a code for DirectoryData::mode_name
    QString station_class;
    std::vector<DirTag> tags;
    qint16 sort = 0;
    QString lastUpdated;

    int first_tag() const { return tags.empty() ? 0 : tags.front().tagId; }
};

struct DirSubcat {
    int scid = 0;
    QString scName; ///< an agency's has ";" for ","
    double lat = 0;
    double lon = 0;
    double range = 0;
    std::vector<DirConvFreq> freqList; ///< for the caller to fill from `dir_conv_freqs`
};

struct DirCat {
    int cid = 0;
    QString cName;
    std::vector<DirSubcat> subcats;
};

/// A trunked system as a state or a county lists it.
struct DirTrsRef {
    int sid = 0;
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    QString lastUpdated;
};

struct DirAgencyRef {
    int aid = 0;
    QString aName;
    qint16 aType = 0;
};

struct DirCountyRef {
    int ctid = 0;
    QString countyName;
    QString countyHeader;
};

struct DirStateRef {
    int stid = 0;
    QString stateName;
    QString stateCode;
};

struct DirState {
    int stid = 0;
    QString stateName;
    QString stateEntityType;
    std::vector<DirTrsRef> trsList;
    std::vector<DirAgencyRef> agencyList;
    std::vector<DirCountyRef> countyList;
};

struct DirCounty {
    int ctid = 0;
    QString countyName;
    QString countyHeader;
    int stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<DirCat> cats;
    std::vector<DirTrsRef> trsList;
    std::vector<DirAgencyRef> agencyList;
};

struct DirAgency {
    int aid = 0;
    QString agencyName; ///< with ";" for ","
    QString agencyType;
    int ctid = 0;
    int stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<DirCat> cats;
};

struct DirZip {
    int zipCode = 0;
    QString lat;
    QString lon;
    QString city;
    int stid = 0;
    int ctid = 0;
};

struct DirBandPlan {
    QString base;
    QString spacing;
    QString offset; ///< "0" where the service gives none
};

struct DirSysid {
    QString sysid;
    QString ct;
    QString wacn;
};

struct DirTrsDetails {
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    std::vector<int> sCounty; ///< county ids
    std::vector<int> sState;  ///< state ids
    QString sCountry;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<DirSysid> sysid;
    std::vector<DirBandPlan> bandplan;
    std::array<QString, 8> fleetmap; ///< the blocks b0 to b7
    bool fleetmapPresent = false;

    DirSysid first_sysid() const { return sysid.empty() ? DirSysid{} : sysid.front(); }
};

struct DirSiteFreq {
    qint16 lcn = 0;
    double freq = 0; ///< MHz
    QString use;
};

struct DirSite {
    qint16 siteId = 0;
    int sid = 0;
    int siteNumber = 0;
    QString siteDescr;
    QString siteNeighbors;
    QString siteLocation;
    QString siteCtid;
    QString siteCt;
    QString siteModulation;
    QString siteNotes;
    double lat = 0;
    double lon = 0;
    double range = 0;
    int splinter = 0;
    int rebanded = 0;
    std::vector<QString> siteLicenses;
    std::vector<DirSiteFreq> siteFreqs;
    std::vector<DirBandPlan> bandplan;
};

struct DirTalkgroup {
    int tgId = 0;
    int tgDec = 0;
    QString tgSubfleet;
    bool tgLtr = false;
    QString tgDescr; ///< with ";" for ","
    QString tgAlpha; ///< with ";" for ","
    QString tgMode;
    std::vector<DirTag> tags; ///< ids only
    int tgCid = 0;
    qint16 tgSort = 0;
    QString tgDate;

    int first_tag() const { return tags.empty() ? 0 : tags.front().tagId; }
};

struct DirTgCat {
    int tgCid = 0;
    int sid = 0;
    QString tgCname; ///< "All" where the service gives none
    qint16 tgSort = 0;
    qint16 tgSortBy = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<DirTalkgroup> talkgroups;
};

/// The last answer to each kind of request.
struct DirectoryData {
    DirUser dir_user;
    std::vector<DirTag> dir_tags;
    std::vector<DirMode> dir_modes;
    std::vector<DirTrsType> dir_trs_types;
    std::vector<DirTrsFlavor> dir_trs_flavors;
    std::vector<DirTrsVoice> dir_trs_voices;
    std::vector<DirMetro> dir_metros;
    std::vector<DirStateRef> dir_states;
    std::vector<DirAgencyRef> dir_country_agencies;
    DirState dir_state;
    DirCounty dir_county;
    DirAgency dir_agency;
    std::vector<DirConvFreq> dir_conv_freqs;
    DirZip dir_zip;
    DirTrsDetails dir_trs_details;
    std::vector<DirSite> dir_sites;
    std::vector<DirTgCat> dir_tg_cats;

    /// "Unknown" for an id that `dir_states` or the counties of `dir_state` do not hold.
    QString StateNameById(int stid) const;
    QString CountyNameById(int ctid) const;

    /// Code n is entry n - 1 of its list. A code outside the list has an empty name.
    QString mode_name(int code) const;
    QString type_name(int code) const;
    QString flavor_name(int code) const;
    QString voice_name(int code) const;
};

/// The built-in names of the directory's tags and system types; empty for a number that has none.
QString dir_tag_name(int tagId);
QString trs_type_name(int sType);

} // namespace qav
