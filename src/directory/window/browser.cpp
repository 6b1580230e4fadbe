/*
 * Runs the commands that query the directory service and keeps the state that the window shows.
 * Log-in, reload and county search go through `run`, which admits one at a time. The client puts
 * its answers into `data_`, and the log-in copies what the window needs from there to `state_`. As
 * a stop can arrive during a wait, `stopped_` is tested again before the log-in goes on to its
 * next stage.
 */
#include "directory/window/browser.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace qav {
namespace {

constexpr auto no_response = "No Response From Web Service.";

QUrl web_page(const QString& query, std::optional<int> id)
{
    if (!id)
        return {};
    return QString(directory_web_site) + "/modules.php?" + query + QString::number(*id);
}

} // namespace

DirectoryBrowser::DirectoryBrowser(Messages& messages, Clock& clock, ServiceSetup setup, int country_id)
    : messages_(messages), clock_(clock), client_(data_, messages, std::move(setup))
{
    state_.countries.current = state_.countries.row_of(country_id);
}

void DirectoryBrowser::run(const std::function<void()>& command)
{
    // A command given during another is dropped, not queued. The rollback clears `running_` even
    // if the command throws.
    if (!running_ && !stopped_) {
        const QScopedValueRollback running(running_, true);
        command();
        state_.progress = 0;
    }
    on_changed(); // also if it was ignored: a box must return to the row that holds
}

void DirectoryBrowser::stop()
{
    // Set before the call is abandoned, so that a command that resumes already finds it.
    stopped_ = true;
    client_.abandon();
}

void DirectoryBrowser::set_status(const QString& text)
{
    state_.status = text;
    on_changed();
}

void DirectoryBrowser::end_with(bool answered, const QString& done)
{
    set_status(answered ? done : no_response);
}

void DirectoryBrowser::log_in(const DirLogin& login)
{
    run([&] {
        // Cleared first, so that a failed attempt does not leave an earlier log-in in force.
        state_.logged_in = false;
        if (login.username.isEmpty() || login.password.isEmpty()) {
            messages_.tell(QString("Please enter your %1 %2.")
                               .arg(directory_domain, login.username.isEmpty() ? "username" : "password"));
            return;
        }
        // Kept before the service has accepted it; `Reload_DBase` uses it whatever the outcome.
        dir_login = login;
        keep_alive_fault_told_ = false;
        connect_to_service();
    });
}

void DirectoryBrowser::connect_to_service()
{
    set_status("Wait connecting.");
    if (!client_.INITSOAP(dir_login) || stopped_)
        return set_status("INIT not ok, check firewall settings.");
    if (!client_.CallGetUserData() || stopped_)
        return set_status("INIT not ok, can't read user data.");

    state_.expiry_date = data_.dir_user.subExpireDate;
    // An answer without an expiry date counts as no log-in, and the code lists are then not asked
    // for.
    state_.logged_in = !state_.expiry_date.isEmpty();
    set_status("Subscription expires on: " + state_.expiry_date);
    if (!state_.logged_in)
        return messages_.tell(no_response, {}, Icon::critical);

    // The service is given two seconds after the log-in before it is asked for the code lists.
    clock_.wait_until([this] { return stopped_; }, 2s);
    load_code_lists();
    if (stopped_)
        return;
    open_country();
    state_.views_offered[BrowseType::nationwide] = true;
}

void DirectoryBrowser::load_code_lists()
{
    using Client = DirectoryClient;
    // The results are not looked at: a list that fails does not hold up the others, but a stop
    // skips those that remain.
    for (const auto call : {&Client::CallGetTrsFlavor, &Client::CallGetTrsType, &Client::CallGetTrsVoice,
                            &Client::CallGetMode, &Client::CallGetTag, &Client::CallGetMetroArea}) {
        if (!stopped_)
            (client_.*call)(0);
    }
}

void DirectoryBrowser::Reload_DBase()
{
    run([this] {
        if (!dir_login.username.isEmpty())
            client_.INITSOAP(dir_login);
    });
}

void DirectoryBrowser::keep_alive()
{
    const auto country = state_.countries.id();
    // Does not go through `run`, so it has to test for itself that no command is using the client.
    if (!country || !state_.logged_in || running_ || stopped_)
        return;
    client_.keep_alive(*country, [this](const QString& fault) {
        // `exchange` sets the flag and gives its old value, so only the first fault gets through.
        // The timer puts the message off until the event loop runs again, after this callback has
        // returned.
        if (!std::exchange(keep_alive_fault_told_, true))
            QTimer::singleShot(0, &alive_, [this, fault] { messages_.tell(fault); });
    });
}

std::optional<Position> DirectoryBrowser::find_county(int ctid)
{
    std::optional<Position> position;
    run([&] {
        // The answer lands in `dir_county`, so the position is copied out before the rollback
        // restores the chosen county.
        const QScopedValueRollback county_on_show(data_.dir_county);
        if (client_.CallGetCountyInfo(ctid))
            position = {data_.dir_county.lat, data_.dir_county.lon, data_.dir_county.range};
    });
    return position;
}

bool DirectoryBrowser::nothing_chosen() const
{
    return state_.systems.text() == system_prompt && state_.counties.at_prompt();
}

ImportSelection DirectoryBrowser::selection(const ImportOptions& options) const
{
    ImportSelection selection = state_.listing->sync_listviews();
    selection.browse_type = state_.browse_type;
    selection.county_position = state_.county_position;
    selection.options = options;
    return selection;
}

QUrl DirectoryBrowser::county_page() const
{
    return web_page("name=RR&ctid=", state_.counties.id());
}

QUrl DirectoryBrowser::system_page() const
{
    // `systems` holds trunked systems or agencies, so the view last chosen tells which kind of
    // number its id is.
    const bool trunked = state_.browse_type == BrowseType::trunk_systems;
    return web_page(trunked ? "name=TRSDB&sid=" : "name=RR&aid=", state_.systems.id());
}

} // namespace qav
