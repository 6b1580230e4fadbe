#pragma once

#include "directory/convert/bank_model.h"
#include "directory/convert/browser_model.h"
#include "directory/convert/job.h"
#include "directory/convert/scan_list_model.h"
#include "directory/convert/system_tree_model.h"

namespace qav::convert {

/// What the program of each family of models holds. An import adds to the one that its model belongs to.
struct Targets {
    explicit Targets(const TargetSettings& model) : banks(model) {}

    ScanListTarget scan_lists;
    BankTarget banks;
    BrowserTarget browser;
    SystemTreeTarget system_tree;
};

/// Converts what is ticked for a model other than our own, or tells the user why it cannot. The Import
/// command calls it after its checks of the selection.
void import_for_other_model(const Job& job, Targets& targets);

} // namespace qav::convert
