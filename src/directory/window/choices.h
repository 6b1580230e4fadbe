#pragma once

#include "directory/client/records.h"

#include <optional>

namespace qav {

/// The rows of a drop-down list: a prompt, and below it things that the directory knows by their ids.
struct Choices {
    struct Row {
        QString text;
        int id = 0;

        bool operator==(const Row&) const = default;
    };

    std::vector<Row> rows;
    int current = 0;

    /// Whether there is more than a prompt.
    bool offers_any() const { return rows.size() > 1; }
    bool at_prompt() const { return !rows.empty() && current == 0; }
    /// Nothing at the prompt.
    std::optional<int> id() const;
    QString text() const;
    /// 0, the prompt, if no row has the id.
    int row_of(int id) const;
};

inline constexpr char county_prompt[] = ">>>  Select  <<<";
inline constexpr char system_prompt[] = "   >>> Select <<<";

Choices country_choices();
// These are sorted by text. The first two have no rows at all if there is nothing to choose.
Choices state_choices(const std::vector<DirStateRef>& states);
Choices county_choices(const std::vector<DirCountyRef>& counties);
Choices system_choices(const std::vector<DirTrsRef>& systems);
Choices agency_choices(const std::vector<DirAgencyRef>& agencies);

} // namespace qav
