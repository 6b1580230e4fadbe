#pragma once

#include "directory/client/records.h"
#include "directory/client/service_setup.h"
#include "platform/messages.h"

#include <functional>
#include <memory>

namespace qav {

class SoapCaller;

/// Asks the directory's web service and puts the answers into a DirectoryData.
///
/// A call waits for its answer in an event loop, so the client must outlive it: to end it early, `abandon`
/// it. It gives whether the service answered; an answer that holds nothing is an empty record and true. After
/// a failure the record asked for is empty, except that the code lists keep what they had. A call made while
/// another waits fails and changes nothing.
///
/// The client itself reports a fault, an unexpected answer and a description that cannot be loaded. Any other
/// failure is the caller's to report.
class DirectoryClient {
public:
    DirectoryClient(DirectoryData& data, Messages& messages, ServiceSetup setup = ServiceSetup::stored());
    ~DirectoryClient();

    const ServiceSetup& setup() const;

    /// Loads the service description, without which nothing is sent, and keeps the account for all requests.
    bool INITSOAP(const DirLogin& dir_login);

    bool CallGetUserData(); ///< dir_user

    // The code lists; 0 asks for all entries.
    bool CallGetTag(int id = 0);        ///< dir_tags
    bool CallGetMode(int mode = 0);     ///< dir_modes
    bool CallGetTrsType(int id = 0);    ///< dir_trs_types
    bool CallGetTrsFlavor(int id = 0);  ///< dir_trs_flavors
    bool CallGetTrsVoice(int id = 0);   ///< dir_trs_voices
    bool CallGetMetroArea(int mid = 0); ///< dir_metros

    bool CallGetCountryInfo(int coid);    ///< dir_states, dir_country_agencies
    bool CallGetStateInfo(int stid);      ///< dir_state
    bool CallGetCountyInfo(int ctid);     ///< dir_county
    bool CallGetAgencyInfo(int aid);      ///< dir_agency
    bool CallGetSubcatFreqs(int scid);    ///< dir_conv_freqs
    bool CallGetZipcodeInfo(int zipcode); ///< dir_zip

    bool CallGetTrsDetails(int sid);       ///< dir_trs_details
    bool CallGetTrsSites(int sid);         ///< dir_sites
    bool CallGetTrsTalkgroupCats(int sid); ///< dir_tg_cats, still without their talkgroups
    /// The talkgroups of `dir_tg_cats[catIndex]`, which must exist.
    bool CallGetTrsTalkgroups(int catIndex, int sid, int tgCid, int tgTag = 0, int tgDec = 0);

    /// Refreshes the country's tables in the background: it returns at once, shows nothing, keeps the tables
    /// if it fails, and gives way to any call. `faulted` gets the text of a fault, and must not wait.
    void keep_alive(int coid, std::function<void(const QString&)> faulted = {});

    /// Whether a call is waiting for its answer.
    bool busy() const;
    /// Makes the waiting call fail at once and without a message.
    void abandon();

private:
    DirectoryData& data_;
    std::unique_ptr<SoapCaller> caller_;
};

} // namespace qav
