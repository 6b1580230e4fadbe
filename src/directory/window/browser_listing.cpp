// Fetches and lists one trunked system, agency or county.

#include "directory/window/browser.h"

namespace qav {
namespace {

constexpr auto retrieving = "Wait retrieving data from database";

/// The many requests for the parts of one listing. A part that fails stays empty and the others go on, but
/// a service that has gone must not be waited for, or complained of, a hundred times.
class PartRequests {
public:
    bool worth_trying() const { return failures_in_a_row_ < 2; }
    bool all_answered() const { return all_answered_; }

    bool note(bool answered)
    {
        failures_in_a_row_ = answered ? 0 : failures_in_a_row_ + 1;
        all_answered_ = all_answered_ && answered;
        return answered;
    }

private:
    int failures_in_a_row_ = 0;
    bool all_answered_ = true;
};

} // namespace

void DirectoryBrowser::choose_system(int row)
{
    run([&] {
        state_.systems.current = row;
        open_system();
    });
}

void DirectoryBrowser::refill()
{
    run([this] {
        const bool chosen = state_.systems.id().has_value();
        if (state_.browse_type == BrowseType::trunk_systems && state_.listing->details)
            end_with(fill_trs_sites(), "Done...");
        else if (state_.view == BrowseType::conventional)
            end_with(fill_state_conv(), "Done.");
        else if (state_.browse_type == BrowseType::agencies && chosen)
            end_with(fill_county_agency_conv(), "Done....");
    });
}

void DirectoryBrowser::sweep()
{
    run([this] {
        clear_listing();
        set_status(retrieving + QString("."));
        end_with(load_trunk_system(++sweep_sid), "Done...");
    });
}

void DirectoryBrowser::clear_listing()
{
    state_.listing = std::make_shared<Listing>();
    tag_filters.forget_seen();
}

void DirectoryBrowser::set_listing(Listing listing)
{
    // The names are those of what is listed, wherever the boxes go from here.
    listing.rows.system_name = state_.systems.text();
    listing.rows.county_name = state_.counties.text();
    listing.rows.system.selected_sid = selected_sid;
    state_.listing = std::make_shared<Listing>(std::move(listing));
}

void DirectoryBrowser::open_system()
{
    clear_listing();
    const auto id = state_.systems.id();
    if (!id)
        return set_status("Done");
    set_status(retrieving + QString("....."));
    if (state_.browse_type == BrowseType::trunk_systems)
        end_with(load_trunk_system(*id), "Done");
    else
        end_with(client_.CallGetAgencyInfo(*id) && fill_county_agency_conv(), "Done");
}

/// Asks again for the lists that did not come at the log-in: without them, any system would be imported as
/// Motorola Type 2.
bool DirectoryBrowser::has_type_names()
{
    const auto has = [this](const auto& names, auto call) {
        if (names.empty() && !stopped_)
            (client_.*call)(0);
        return !names.empty();
    };
    return has(data_.dir_trs_types, &DirectoryClient::CallGetTrsType) &&
           has(data_.dir_trs_flavors, &DirectoryClient::CallGetTrsFlavor);
}

bool DirectoryBrowser::load_trunk_system(int sid)
{
    selected_sid = sid;
    if (!has_type_names())
        return false;
    // Sites without their system's type would be imported wrongly, so it is all three or nothing.
    using Client = DirectoryClient;
    for (const auto call :
         {&Client::CallGetTrsSites, &Client::CallGetTrsDetails, &Client::CallGetTrsTalkgroupCats}) {
        if (stopped_ || !(client_.*call)(sid))
            return false;
    }
    return fill_trs_sites();
}

bool DirectoryBrowser::fill_trs_sites()
{
    PartRequests requests;
    const int count = int(data_.dir_tg_cats.size());
    for (int index = 0; index < count && requests.worth_trying() && !stopped_; ++index) {
        state_.progress = 100 * index / count;
        set_status(retrieving + QString::number(index));
        const DirTgCat& category = data_.dir_tg_cats[index];
        requests.note(client_.CallGetTrsTalkgroups(index, category.sid, category.tgCid));
    }
    set_listing(list_trunk_system(data_));
    return requests.all_answered();
}

bool DirectoryBrowser::fill_state_conv()
{
    state_.listing = std::make_shared<Listing>();
    if (!conv_loaded) {
        conv_loaded = fetch_frequencies(data_.dir_county.cats, [](int percent) {
            return retrieving + QString(".....%1 %").arg(percent);
        });
    }
    set_listing(list_county(data_));
    for (const auto& frequency : state_.listing->rows.frequencies)
        tag_filters.meet(frequency.tag);
    return conv_loaded;
}

bool DirectoryBrowser::fill_county_agency_conv()
{
    const bool answered =
        fetch_frequencies(data_.dir_agency.cats, [](int) { return retrieving + QString("......."); });
    set_listing(list_agency(data_));
    return answered;
}

bool DirectoryBrowser::fetch_frequencies(std::vector<DirCat>& categories,
                                         const std::function<QString(int)>& status)
{
    PartRequests requests;
    for (int index = 0; DirCat & category : categories) {
        state_.progress = 100 * index++ / int(categories.size());
        set_status(status(state_.progress));
        for (DirSubcat& subcategory : category.subcats) {
            subcategory.freqList.clear();
            if (requests.worth_trying() && !stopped_ &&
                requests.note(client_.CallGetSubcatFreqs(subcategory.scid)))
                subcategory.freqList = data_.dir_conv_freqs;
        }
    }
    return requests.all_answered();
}

} // namespace qav
