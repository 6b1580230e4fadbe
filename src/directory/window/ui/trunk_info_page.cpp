/*
 * Turns the browser's state into a block of fact lines beside a band plan table. Each call of
 * display() rebuilds both and keeps nothing from the previous state. The parts are independent:
 * system facts need the listing's details, the county line needs a county position, and the band
 * plan is filled from the listed system in either case.
 */
#include "directory/window/ui/trunk_info_page.h"

#include "platform/numbers.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTreeWidget>

namespace qav {
namespace {

QStringList system_facts(const ImportSelection& rows, const TrunkDetails& details)
{
    const TrunkInfo& system = rows.system;
    const Band band = system.band();
    // The facts come from two sources: the listed rows and the separately held details. In the
    // last line a band that is neither none nor VHF is shown as UHF.
    return {"Type: " + system.type,
            "Flavor: " + system.flavor,
            "Voice: " + system.voice,
            "FleetMap: " + details.fleet_map,
            "Updated: " + system.last_updated,
            "System ID: " + details.sysid.sysid,
            "Sites: " + QString::number(rows.sites.size()),
            "Groups: " + QString::number(details.talkgroup_count),
            "CT: " + details.sysid.ct,
            "Wacn: " + details.sysid.wacn,
            "Latitude: " + number_text(details.position.lat),
            "Longitude: " + number_text(details.position.lon),
            QString("Band Plan: ") + (band == Band::none  ? ""
                                      : band == Band::vhf ? "VHF"
                                                          : "UHF")};
}

} // namespace

TrunkInfoPage::TrunkInfoPage()
    : facts_(plain_label("trunk_facts_label")),
      band_plan_(described<QTreeWidget>("band_plan_list", "Band plan"))
{
    band_plan_->setHeaderLabels({"Base", "OffSet", "Step"});
    band_plan_->setRootIsDecorated(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(facts_, 1, Qt::AlignTop);
    layout->addWidget(band_plan_, 1);
}

void TrunkInfoPage::display(const BrowserState& state)
{
    // The listing is dereferenced without a test, so the state must hold one; only its details may
    // be absent.
    const Listing& listing = *state.listing;
    QStringList facts = listing.details ? system_facts(listing.rows, *listing.details) : QStringList();
    if (state.county_position)
        facts << "County: " + position_text(*state.county_position);
    facts_->setText(facts.join(u'\n'));

    band_plan_->clear();
    for (const auto& entry : listing.rows.system.band_plan)
        band_plan_->addTopLevelItem(new QTreeWidgetItem({entry.base, entry.offset, entry.spacing}));
}

} // namespace qav
