/*
 * Picks by model number the conversion that carries an import into another scanner model's tables,
 * and runs it. import_for_other_model looks the model up in a table of families, takes the
 * conventional or the trunk conversion by what is selected, and hands it the job and the targets.
 * Thin adapters bring conversions with different parameters to one function type. A model or
 * system type that is refused here gets a message, and the targets stay as they are.
 */
#include "directory/convert/dispatch.h"

#include "directory/convert/site_frequencies.h"

namespace qav::convert {
namespace {

using Conversion = void (*)(const Job&, Targets&);

constexpr int system_slot = 0;

void not_supported(const Job& job, Targets&)
{
    job.messages.tell("Not supported by this scanner model");
}

void conventional_bank(const Job& job, Targets& targets)
{
    maak_detemp(job, targets.banks);
}

void trunk_bank(const Job& job, Targets& targets)
{
    // The refusal comes before both steps, so no part of the system reaches the banks. Models 160
    // and 300 share this function but go on with LTR.
    if (job.model.modelnumber == 96 && job.selection.system.is_type(u"LTR"))
        return job.messages.tell("trunk system type not supported by this scanner model");
    create_site96(job, targets.banks);
    create_data96(job, targets.banks);
}

void conventional_tree(const Job& job, Targets& targets)
{
    maak_detemp330(job, system_slot, targets.system_tree);
}

void trunk_tree(const Job& job, Targets& targets)
{
    create_data330(job, system_slot, targets.system_tree);
    create_site330s(job, system_slot, targets.system_tree);
}

void trunk_tree_with_sites(const Job& job, Targets& targets)
{
    // Unlike trunk_tree, which makes a single call for the sites, this makes one call for each
    // ticked site, after the data step.
    create_data330(job, system_slot, targets.system_tree);
    for (const int site : ticked_sites(job.selection))
        create_site330(job, system_slot, site, targets.system_tree);
}

// The steps are template arguments, so that each pair becomes a plain function that fits a
// Conversion pointer.
template <auto create_data, auto create_site>
void trunk_browser(const Job& job, Targets& targets)
{
    // The site steps need the system number that this step gives. Without one, neither the sites
    // nor the tree are made.
    const auto cur_sysnr = create_data(job, targets.browser);
    if (!cur_sysnr)
        return;
    for (const int site : ticked_sites(job.selection))
        create_site(job, *cur_sysnr, site, targets.browser);
    targets.browser.create_browser_tree();
}

struct Conversions {
    Conversion conventional;
    Conversion trunk;
};

struct Family {
    std::vector<int> modelnumbers;
    Conversions conversions;
};

std::optional<Conversions> conversions_for(int modelnumber)
{
    // Lambdas without captures turn into plain function pointers. No model number stands in two
    // rows, so the order of the rows does not matter.
    const Family families[] = {
        {{0},
         {[](const Job& job, Targets& targets) { maak_detemp500(job, targets.scan_lists); },
          [](const Job& job, Targets& targets) { import_trunk500(job, targets.scan_lists); }}},
        {{83}, {[](const Job& job, Targets&) { maak_detemp83(job); }, not_supported}},
        {{95}, {[](const Job& job, Targets& targets) { maak_detemp433(job, targets.banks); }, not_supported}},
        {{96, 160, 300}, {conventional_bank, trunk_bank}},
        {{100, 125, 135, 137, 200, 1005, 1006, 1020, 1500}, {conventional_bank, not_supported}},
        {{230, 330}, {conventional_tree, trunk_tree}},
        {{996}, {conventional_tree, trunk_tree_with_sites}},
        {{245},
         {[](const Job& job, Targets& targets) { maak_detemp245(job, targets.browser); },
          trunk_browser<create_data245, create_site245>}},
        {{396},
         {[](const Job& job, Targets& targets) { maak_detemp396(job, targets.browser); },
          trunk_browser<create_data396, create_site396>}},
    };
    for (const auto& [modelnumbers, conversions] : families)
        if (std::ranges::count(modelnumbers, modelnumber) != 0)
            return conversions;
    return std::nullopt;
}

} // namespace

void import_for_other_model(const Job& job, Targets& targets)
{
    const auto conversions = conversions_for(job.model.modelnumber);
    if (!conversions)
        return job.messages.tell(QString("not defined%1").arg(job.model.modelnumber));
    const Conversion convert = job.selection.is_trunk() ? conversions->trunk : conversions->conventional;
    convert(job, targets);
}

} // namespace qav::convert
