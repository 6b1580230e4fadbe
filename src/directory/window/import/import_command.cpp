/*
 * Completes and checks a selection, then writes it into the tables by way of the trunked or the
 * conventional import. prepare_import has to come first and return true: import_into_tables takes
 * the selection as const, so the ticks and the directory name must already be in it.
 */
#include "directory/window/import/import_command.h"

#include "directory/window/import/conventional.h"
#include "directory/window/import/naming.h"
#include "directory/window/import/trunk_system.h"

namespace qav {
namespace {

bool prepare_sites(ImportSelection& selection, Messages& messages)
{
    // A single site needs no choice, so it and all its frequencies are ticked before the count.
    if (selection.sites.size() == 1) {
        selection.sites.front().checked = true;
        for (auto& frequency : selection.site_frequencies)
            frequency.checked = true;
    }
    const int sites = count_checked(selection.sites);
    if (sites == 0)
        messages.tell("Please select at least one site.");
    // This only warns: with two sites ticked the import still goes ahead.
    if (sites > 1 && selection.system.uses_lcn()) {
        messages.tell("Warning: You selected more than one site, your scanner may not trunk this system "
                      "properly.\rPlease select only one site.",
                      "Edacs/LTR LCN warning");
    }
    return sites > 0;
}

} // namespace

bool prepare_import(ImportSelection& selection, Messages& messages)
{
    ImportOptions& options = selection.options;
    const bool county = selection.browse_type == BrowseType::conventional;
    options.directory_name = filter_sp(county ? selection.county_name : selection.system_name);
    // create_systekst is given the options with the filtered name already in them.
    if (options.naming == BankNaming::directory_name)
        options.directory_name = create_systekst(options);

    // Trunked systems are judged by their sites alone; the conventional frequencies are not
    // counted.
    if (selection.is_trunk())
        return prepare_sites(selection, messages);
    if (count_checked(selection.frequencies) == 0) {
        messages.tell("Please select at least one frequency for import.");
        return false;
    }
    return true;
}

void import_into_tables(const ImportSelection& selection, Programming& programming, const Bandplan& plan,
                        Messages& messages)
{
    if (selection.is_trunk()) {
        create_site250(selection, programming, plan);
        create_data250(selection, programming, messages);
    } else {
        maak_detemp250(selection, programming, plan);
    }
}

} // namespace qav
