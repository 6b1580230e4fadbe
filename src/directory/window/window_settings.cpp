/*
 * Carries the import window's place, user, country and check boxes between an ImportWindowSettings
 * and named settings. Reading checks the numbers and puts a default in place of one that is out of
 * range, while writing stores the values as they are. Both directions walk the same table of
 * switches, so a check box keeps one name for reading and writing.
 */
#include "directory/window/window_settings.h"

#include "directory/client/host.h"
#include "platform/numbers.h"

namespace qav {
namespace {

constexpr int default_margin = 100;
constexpr int least_visible = 500;
constexpr QSize default_size(11595, 8000);
constexpr int stored_tag_filters = 30;

// Pairs a setting's name with the option it stands for. A new row is enough to have a check box
// both read and written; a changed name loses the stored value.
constexpr std::pair<const char*, bool ImportOptions::*> switches[] = {
    {"useroptc1", &ImportOptions::use_tag_filters}, {"useroptc2", &ImportOptions::remove_spaces},
    {"useroptc3", &ImportOptions::keep_short_tags}, {"useroptc4", &ImportOptions::use_alpha_tag},
    {"useroptc5", &ImportOptions::upper_case},      {"useroptc6", &ImportOptions::edacs_to_afs},
    {"ccpri", &ImportOptions::primary_control},     {"ccalt", &ImportOptions::alternate_control},
    {"ccall", &ImportOptions::all_control},         {"sppro96", &ImportOptions::dav96},
    {"renslc", &ImportOptions::rename_scan_lists},  {"imp_gps_site", &ImportOptions::import_gps},
};

// Both limits are exclusive. On a screen 15360 twips wide, a left edge from 1 to 14859 is kept,
// and 0 or 14860 gives the fallback.
int read_between(const QString& name, int above, int below, int fallback)
{
    const int value = leading_int(GetRRSetting(name));
    return value > above && value < below ? value : fallback;
}

void write_number(const QString& name, int value)
{
    SaveRRSetting(name, QString::number(value));
}

} // namespace

ImportWindowSettings ImportWindowSettings::read(QSize screen)
{
    ImportWindowSettings settings;
    settings.place = {
        read_between("window_left", 0, screen.width() - least_visible, default_margin),
        read_between("window_top", 0, screen.height() - least_visible, default_margin), default_size.width(),
        read_between("window_height", default_size.height(), screen.height(), default_size.height())};
    settings.user = GetRRSetting("user");

    constexpr int united_kingdom = 223;
    const int country = leading_int(GetRRSetting("country"));
    // Any other number leaves the default country of 1 in place.
    if ((country > 0 && country <= 200) || country == united_kingdom)
        settings.country = country;

    // The option's own default is handed over as the fallback text. Whatever comes back, only "1"
    // switches the option on.
    for (const auto& [name, option] : switches)
        settings.options.*option = GetRRSetting(name, settings.options.*option ? "1" : "0") == "1";
    settings.debug = GetRRSetting("debug") == "1";
    return settings;
}

void ImportWindowSettings::write(const TagFilters& tag_filters) const
{
    SaveRRSetting("user", user);
    write_number("country", country);
    for (const auto& [name, option] : switches)
        write_number(name, options.*option);
    write_number("debug", debug);

    write_number("window_left", place.left());
    write_number("window_top", place.top());
    write_number("window_width", place.width());
    write_number("window_height", place.height());

    // This scanner has no service tags, so there are none to give to untagged entries.
    SaveRRSetting("untag_conv", {});
    SaveRRSetting("untag_trunk", {});
    // A tag is stored as 1 only if it is both on and met.
    for (int tag = 0; tag < stored_tag_filters; ++tag)
        write_number(QString("service%1").arg(tag), tag_filters[tag].on && tag_filters[tag].met);
}

} // namespace qav
