#pragma once

#include "directory/client/directory_client.h"
#include "directory/window/choices.h"
#include "directory/window/listing.h"
#include "directory/window/tag_filters.h"
#include "platform/clock.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace qav {

/// Where the user stands in the directory: all that the import window shows of it.
struct BrowserState {
    bool logged_in = false;
    QString expiry_date;
    DirZip zip;

    Choices countries = country_choices();
    Choices states;
    Choices counties;
    Choices systems; ///< trunked systems or agencies
    std::optional<Position> county_position;

    Table<int, 4, BrowseType> views_offered;
    /// The option that is set. A new state or county unsets it.
    std::optional<BrowseType> view;
    /// The view last chosen, which is what `systems` and `listing` hold.
    BrowseType browse_type = BrowseType::trunk_systems;
    /// Each new listing is a new object, so the trees can go on showing the old one until they are told.
    std::shared_ptr<Listing> listing = std::make_shared<Listing>();

    QString status;
    int progress = 0; ///< percent

    bool looks_busy() const { return status.contains("Wait"); }
};

/// Logs in to the directory and narrows it down from a country to one system, agency or county.
///
/// Commands wait for the service while events are handled, so any of them can be given in the middle of
/// another. It is then ignored.
class DirectoryBrowser {
public:
    DirectoryBrowser(Messages& messages, Clock& clock, ServiceSetup setup, int country_id);

    const BrowserState& state() const { return state_; }
    /// Called whenever the state may have changed, also in the middle of a command.
    std::function<void()> on_changed = [] {};

    TagFilters tag_filters;

    void log_in(const DirLogin& login);
    /// Loads the service description anew, if an account has been given.
    void Reload_DBase();
    /// Only the first fault after a log-in is shown.
    void keep_alive();

    void choose_country(int row);
    void choose_state(int row);
    void choose_county(int row);
    void choose_view(BrowseType view);
    void choose_system(int row);
    /// "NationWide", which is otherwise offered after the log-in.
    void offer_nationwide();

    /// Goes to the ZIP code's state and county. False if it has turned out not to be a ZIP code.
    bool look_up_zip(const QString& text);
    void return_to_zip();

    /// Lists the current system, county or agency again.
    void refill();
    /// Lists trunked system 1, at the next call 2, and so on: a test of the service.
    void sweep();

    /// Whether a command is under way.
    bool running() const { return running_; }
    /// Ends the command under way without a message, and all later ones before they begin.
    void stop();

    /// Whether the county box and the system box both still ask for a choice.
    bool nothing_chosen() const;
    /// What is listed and ticked.
    ImportSelection selection(const ImportOptions& options) const;

    /// Asks where any county lies, and leaves the chosen one as it is.
    std::optional<Position> find_county(int ctid);

    /// The directory's web pages; empty if nothing is chosen.
    QUrl county_page() const;
    QUrl system_page() const;

    const ServiceSetup& setup() const { return client_.setup(); }

private:
    void run(const std::function<void()>& command);
    void set_status(const QString& text);
    void end_with(bool answered, const QString& done);

    void connect_to_service();
    void load_code_lists();

    // browser_location.cpp
    void open_country();
    void open_state();
    void open_county();
    void open_view(BrowseType view);
    void withdraw_views();
    void go_to_zip();

    // browser_listing.cpp
    void clear_listing();
    void set_listing(Listing listing);
    void open_system();
    bool has_type_names();
    bool load_trunk_system(int sid);
    bool fill_trs_sites();
    bool fill_state_conv();
    bool fill_county_agency_conv();
    bool fetch_frequencies(std::vector<DirCat>& categories,
                           const std::function<QString(int percent)>& status);

    Messages& messages_;
    Clock& clock_;
    DirectoryData data_;
    DirectoryClient client_;
    BrowserState state_;
    DirLogin dir_login;
    bool running_ = false;
    bool stopped_ = false;
    bool conv_loaded = false; ///< the county's frequencies have all been fetched
    int selected_sid = 0;
    int sweep_sid = 0;
    bool keep_alive_fault_told_ = false;
    QObject alive_; ///< takes a queued message with it
};

} // namespace qav
