#pragma once

#include "platform/messages.h"
#include "platform/program_folder.h"
#include "startup/settings.h"
#include "tables/programming.h"

#include <vector>

// The small files beside the settings. What a reader cannot read stays as it was.
namespace qav {

void read_defdata(const ProgramFolder& folder, Settings& settings);
Status write_defdata(const ProgramFolder& folder, const Settings& settings);

void read_names_dat(const ProgramFolder& folder, Programming& programming);
Status write_names_dat(const ProgramFolder& folder, const Programming& programming);

void read_ttype_dat(const ProgramFolder& folder, Programming& programming);
Status write_ttype_dat(const ProgramFolder& folder, const Programming& programming);

/// If the custom plan is selected but its file is missing, says so and selects none.
void read_bandplan_dat(const ProgramFolder& folder, Programming& programming, Settings& settings,
                       Messages& messages);

struct SearchPreset {
    QString start; ///< "0144.0000"
    QString end;
    QString mode; ///< "FM", "NFM", "AM" or "WFM"
    QString step; ///< "5", "7.5", "10", "12.5", "25", "50" or "100"
    QString tag;

    bool operator==(const SearchPreset&) const = default;
};

/// The `search_presets` of SEARCH.TXT that have a start frequency.
std::vector<SearchPreset> read_search_txt(const ProgramFolder& folder);

} // namespace qav
