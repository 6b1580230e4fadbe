#pragma once

#include "directory/window/selection.h"
#include "platform/messages.h"
#include "tables/programming.h"

#include <QMap>

#include <functional>

// Imports from the directory for the programs of other scanner models.
namespace qav::convert {

/// The model to convert for, and what its program can hold.
struct TargetSettings {
    int modelnumber = 0;
    int modelnumber2 = 0; ///< the sub-model
    static constexpr int tag_len_limit = tag_length;
    int system_limit = 999; ///< the highest system number

    // Model 0. A row limit counts the titles too.
    int target_model_code = 0; ///< the variant
    int tg_row_limit = 20'000;
    int conv_row_limit = 20'000;

    // The models with a channel grid for each bank
    int bank_chans = 100;
    int first_chan = 0;
    bool am_allowed = true;
    bool ctcss_mode_word = true;
    bool dcs_mode_word = true;
    QString trunk_tag = "Trunk"; ///< for site frequencies that are not named after their system

    // Models 230, 330 and 996
    QString record_folder; ///< the record file goes below it
    int site_limit = 256;  ///< of one system
};

/// The settings of a system, group or site, by the numbers that the model's program gives them.
using Fields = QMap<int, QString>;

/// The field of a system or site that holds its type code.
constexpr int type_field = 10;

/// Asks the directory where a county lies, without disturbing the county on show. Nothing if that fails.
using CountyLookup = std::function<std::optional<Position>(int county_id)>;

/// One press of the Import button.
struct Job {
    const TargetSettings& model;
    /// A conversion corrects some of the options as it uses them, such as the start channel.
    ImportSelection& selection;
    /// Its bank names, and for models 83 and 95 its channels.
    Programming& programming;
    Messages& messages;
    CountyLookup find_county = {};
};

} // namespace qav::convert
