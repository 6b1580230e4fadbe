/*
 * Turns each request into a SoapCall, has the SoapCaller send it and stores the converted answer
 * in the shared DirectoryData. Most requests go through `load`, which replaces the record whether
 * or not the call succeeded; the code lists go through `load_codes`, which replaces only on
 * success. The country's two lists and the talkgroups have their own handling. Since a call waits
 * in an event loop, other code can run and change the data before the answer is stored.
 */
#include "directory/client/directory_client.h"

#include "directory/client/answers.h"
#include "directory/client/soap_caller.h"

namespace qav {
namespace {

using namespace Qt::StringLiterals;

/// No earlier answer may pass for this one, so a failure empties the record.
template <class Record>
bool load(SoapCaller& caller, Record& record, const SoapCall& call)
{
    // Must come before the assignment below: a call refused because another one is waiting would
    // otherwise empty the record.
    if (caller.busy())
        return false;
    const auto returned = caller.call(call);
    // The record is replaced as a whole, never merged, so nothing of an earlier answer is left in
    // members that the new one lacks.
    record = returned ? read_as<Record>(*returned) : Record{};
    return returned.has_value();
}

/// Codes hardly ever change, so the earlier list is better than none.
template <class Code>
bool load_codes(SoapCaller& caller, std::vector<Code>& codes, const SoapCall& call)
{
    // `load` empties its target on failure, so it gets a local list and the real one is touched
    // only after success. A valid answer without entries does replace the list, by an empty one.
    std::vector<Code> fresh;
    if (!load(caller, fresh, call))
        return false;
    codes = std::move(fresh);
    return true;
}

// Shared by the waiting call and the background refresh, so both ask for the same thing.
SoapCall country_call(int coid)
{
    return {.operation = "getCountryInfo", .parameters = {{"coid", coid}}, .report_unexpected = false};
}

void store_country(DirectoryData& data, const XmlElement& country)
{
    // Both lists are always replaced together; a blank element empties both.
    data.dir_states = read_as<std::vector<DirStateRef>>(country["stateList"_L1]);
    data.dir_country_agencies = read_as<std::vector<DirAgencyRef>>(country["agencyList"_L1]);
}

} // namespace

DirectoryClient::DirectoryClient(DirectoryData& data, Messages& messages, ServiceSetup setup)
    : data_(data), caller_(std::make_unique<SoapCaller>(messages, std::move(setup)))
{
}

// Defined here because the header only declares SoapCaller, and the unique_ptr needs the complete
// type to delete it.
DirectoryClient::~DirectoryClient() = default;

const ServiceSetup& DirectoryClient::setup() const
{
    return caller_->setup();
}

bool DirectoryClient::INITSOAP(const DirLogin& dir_login)
{
    return caller_->open(dir_login);
}

bool DirectoryClient::CallGetUserData()
{
    return load(*caller_, data_.dir_user, {"getUserData"});
}

bool DirectoryClient::CallGetTag(int id)
{
    return load_codes(*caller_, data_.dir_tags, {"getTag", {{"id", id}}});
}

bool DirectoryClient::CallGetMode(int mode)
{
    return load_codes(*caller_, data_.dir_modes, {"getMode", {{"mode", mode}}});
}

bool DirectoryClient::CallGetTrsType(int id)
{
    return load_codes(*caller_, data_.dir_trs_types, {"getTrsType", {{"id", id}}});
}

bool DirectoryClient::CallGetTrsFlavor(int id)
{
    return load_codes(*caller_, data_.dir_trs_flavors, {"getTrsFlavor", {{"id", id}}});
}

bool DirectoryClient::CallGetTrsVoice(int id)
{
    return load_codes(*caller_, data_.dir_trs_voices, {"getTrsVoice", {{"id", id}}});
}

bool DirectoryClient::CallGetMetroArea(int mid)
{
    return load_codes(*caller_, data_.dir_metros, {"getMetroArea", {{"mid", mid}}});
}

bool DirectoryClient::CallGetCountryInfo(int coid)
{
    // This call does not go through `load`, so it needs its own test to leave the lists alone
    // while another call waits.
    if (busy())
        return false;
    const auto country = caller_->call(country_call(coid));
    // After a failure the blank element empties both lists.
    store_country(data_, country.value_or(XmlElement{}));
    return country.has_value();
}

bool DirectoryClient::CallGetStateInfo(int stid)
{
    return load(*caller_, data_.dir_state, {"getStateInfo", {{"stid", stid}}});
}

bool DirectoryClient::CallGetCountyInfo(int ctid)
{
    // The one request here that sets a namespace suffix.
    return load(*caller_, data_.dir_county,
                {.operation = "getCountyInfo", .parameters = {{"ctid", ctid}}, .namespace_suffix = "/"});
}

bool DirectoryClient::CallGetAgencyInfo(int aid)
{
    return load(*caller_, data_.dir_agency, {"getAgencyInfo", {{"aid", aid}}});
}

bool DirectoryClient::CallGetSubcatFreqs(int scid)
{
    return load(*caller_, data_.dir_conv_freqs, {"getSubcatFreqs", {{"scid", scid}}});
}

bool DirectoryClient::CallGetZipcodeInfo(int zipcode)
{
    return load(*caller_, data_.dir_zip, {"getZipcodeInfo", {{"zipcode", zipcode}}});
}

bool DirectoryClient::CallGetTrsDetails(int sid)
{
    return load(*caller_, data_.dir_trs_details, {"getTrsDetails", {{"sid", sid}}});
}

bool DirectoryClient::CallGetTrsSites(int sid)
{
    return load(*caller_, data_.dir_sites, {"getTrsSites", {{"sid", sid}}});
}

bool DirectoryClient::CallGetTrsTalkgroupCats(int sid)
{
    return load(*caller_, data_.dir_tg_cats, {"getTrsTalkgroupCats", {{"sid", sid}}});
}

bool DirectoryClient::CallGetTrsTalkgroups(int catIndex, int sid, int tgCid, int tgTag, int tgDec)
{
    // `load` returns false both for a refused call and for a failed one. Without this test a
    // refused call would go on and empty the category's talkgroups.
    if (busy())
        return false;
    // Not straight into the category: the list may be emptied while the call waits.
    std::vector<DirTalkgroup> talkgroups;
    const bool answered =
        load(*caller_, talkgroups,
             {"getTrsTalkgroups", {{"sid", sid}, {"tgCid", tgCid}, {"tgTag", tgTag}, {"tgDec", tgDec}}});
    // Tested after the wait, because the categories may have changed meanwhile: with index 3 and
    // only two categories left, the answer is dropped and the call fails.
    if (catIndex < 0 || catIndex >= std::ssize(data_.dir_tg_cats))
        return false;
    // After a failure the local list is empty, so the category loses its earlier talkgroups too.
    data_.dir_tg_cats[catIndex].talkgroups = std::move(talkgroups);
    return answered;
}

void DirectoryClient::keep_alive(int coid, std::function<void(const QString&)> faulted)
{
    // Unlike CallGetCountryInfo, an answer without children leaves the tables as they are.
    const auto store = [this](const XmlElement& country) {
        if (!country.children.empty())
            store_country(data_, country);
    };
    caller_->call_in_background(country_call(coid), store, std::move(faulted));
}

bool DirectoryClient::busy() const
{
    return caller_->busy();
}

void DirectoryClient::abandon()
{
    caller_->abandon();
}

} // namespace qav
