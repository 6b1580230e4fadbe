// The way from a country or a ZIP code down to the list of systems or agencies.

#include "directory/window/browser.h"

#include "platform/numbers.h"

namespace qav {

void DirectoryBrowser::choose_country(int row)
{
    run([&] {
        state_.countries.current = row;
        open_country();
    });
}

void DirectoryBrowser::choose_state(int row)
{
    run([&] {
        state_.states.current = row;
        open_state();
    });
}

void DirectoryBrowser::choose_county(int row)
{
    run([&] {
        state_.counties.current = row;
        open_county();
    });
}

void DirectoryBrowser::choose_view(BrowseType view)
{
    run([&] { open_view(view); });
}

void DirectoryBrowser::offer_nationwide()
{
    run([this] { state_.views_offered[BrowseType::nationwide] = true; });
}

// Without a chosen country or a log-in everything stays as it stands. The old states are emptied
// before the request, so a failed one cannot leave another country's states on offer.
void DirectoryBrowser::open_country()
{
    const auto country = state_.countries.id();
    if (!country || !state_.logged_in)
        return;
    state_.states = {};
    withdraw_views();
    set_status("Reading States for Country " + state_.countries.text());
    const bool answered = client_.CallGetCountryInfo(*country);
    if (answered)
        state_.states = state_choices(data_.dir_states);
    // With no states to offer, the status now showing is passed back, so it is kept.
    end_with(answered, state_.states.offers_any() ? "Please select State." : state_.status);
}

// Takes back what depends on a state or county. A nationwide view survives, because its agencies
// belong to the country.
void DirectoryBrowser::withdraw_views()
{
    for (const auto view : {BrowseType::trunk_systems, BrowseType::conventional, BrowseType::agencies})
        state_.views_offered[view] = false;
    if (state_.view != BrowseType::nationwide)
        state_.view.reset();
    // fill_state_conv fetches only while this is false, so leaving it true would list the new
    // county without its frequencies.
    conv_loaded = false;
}

// Choosing the prompt withdraws the views but leaves the counties and the listing alone.
void DirectoryBrowser::open_state()
{
    withdraw_views();
    const auto stid = state_.states.id();
    if (!stid)
        return;
    // Drops a nationwide view too, which withdraw_views leaves standing.
    state_.view.reset();
    state_.counties = {};
    state_.county_position.reset();
    state_.systems = {};
    clear_listing();
    set_status("Wait retrieving data from database..");

    const bool answered = client_.CallGetStateInfo(*stid);
    const DirState& record = data_.dir_state;
    state_.counties = county_choices(record.countyList);
    state_.views_offered[BrowseType::trunk_systems] = !record.trsList.empty();
    state_.views_offered[BrowseType::agencies] = !record.agencyList.empty();
    // Agencies come before trunked systems when a state has both. open_view sets the final status
    // itself, so only the last branch has to end here.
    if (!record.agencyList.empty())
        open_view(BrowseType::agencies);
    else if (!record.trsList.empty())
        open_view(BrowseType::trunk_systems);
    else
        end_with(answered, state_.counties.offers_any() ? "Please select County or Agency" : "Done");
}

void DirectoryBrowser::open_county()
{
    withdraw_views();
    state_.county_position.reset();
    const auto ctid = state_.counties.id();
    if (!ctid)
        return;
    state_.view.reset();
    // Only the prompt stands here until a view is chosen; unlike open_state, this method opens
    // none itself.
    state_.systems = {{{county_prompt}}};
    clear_listing();
    set_status("Wait retrieving data from database...");

    const bool answered = client_.CallGetCountyInfo(*ctid);
    const DirCounty& record = data_.dir_county;
    state_.views_offered[BrowseType::trunk_systems] = !record.trsList.empty();
    state_.views_offered[BrowseType::conventional] = !record.cats.empty();
    state_.views_offered[BrowseType::agencies] = !record.agencyList.empty();
    // The position stays unset if the request failed. A range of 0 becomes 25, while a range of 10
    // stays 10.
    if (answered)
        state_.county_position = {record.lat, record.lon, record.range == 0 ? 25 : record.range};
    end_with(answered, "Done");
}

// Sets browse_type along with the view, because open_system and refill go by browse_type to decide
// what to load. It outlives a later reset of the view.
void DirectoryBrowser::open_view(BrowseType view)
{
    state_.view = state_.browse_type = view;
    // A chosen county takes precedence over its state as the source of the lists.
    const bool in_county = state_.counties.id().has_value();
    switch (view) {
    case BrowseType::trunk_systems:
        state_.systems = system_choices(in_county ? data_.dir_county.trsList : data_.dir_state.trsList);
        break;
    case BrowseType::agencies:
        state_.systems = agency_choices(in_county ? data_.dir_county.agencyList : data_.dir_state.agencyList);
        break;
    case BrowseType::nationwide: state_.systems = agency_choices(data_.dir_country_agencies); break;
    // There is no system to choose here, so the frequencies are fetched at once and open_system is
    // skipped.
    case BrowseType::conventional: state_.systems = {}; return end_with(fill_state_conv(), "Done.");
    }
    // The new list stands at its prompt, so this only clears the listing and sets the status.
    open_system();
}

// False only if the service answered with state id 0. An empty text, a missing log-in or a failed
// request still gives true.
bool DirectoryBrowser::look_up_zip(const QString& text)
{
    bool zip_valid = true;
    // The lambda writes to a local by reference, so it must have run before run() returns.
    run([&] {
        if (!state_.logged_in || text.isEmpty())
            return;
        on_changed(); // for the wait pointer
        const bool answered = client_.CallGetZipcodeInfo(leading_int(text));
        state_.zip = data_.dir_zip;
        if (!answered)
            return end_with(false, {});
        zip_valid = state_.zip.stid != 0;
        go_to_zip();
    });
    return zip_valid;
}

void DirectoryBrowser::return_to_zip()
{
    run([this] { go_to_zip(); });
}

// The order matters: open_state fills the county list in which the county's row is then looked up.
void DirectoryBrowser::go_to_zip()
{
    const int state_row = state_.states.row_of(state_.zip.stid);
    if (state_row == 0 || stopped_)
        return;
    state_.states.current = state_row;
    open_state();

    // The state's request may have been stopped meanwhile, hence the second check of stopped_.
    const int county_row = state_.counties.row_of(state_.zip.ctid);
    if (county_row == 0 || stopped_)
        return;
    state_.counties.current = county_row;
    open_county();
}

} // namespace qav
