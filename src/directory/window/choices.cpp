/*
 * Turns directory records into the rows of drop-down lists and answers what the current row stands
 * for. Row 0 is the prompt with id 0, and the records follow from row 1, so a position of 0 means
 * that nothing is chosen. The list builders for states, counties, systems and agencies share one
 * sorting helper and differ in prompt and row text.
 */
#include "directory/window/choices.h"

#include <algorithm>

namespace qav {
namespace {

template <class Record, class RowOf>
Choices sorted_choices(const QString& prompt, const std::vector<Record>& records, RowOf row_of)
{
    Choices choices{{{prompt}}};
    std::ranges::transform(records, std::back_inserter(choices.rows), row_of);
    // Starts at the second row to keep the prompt on top. Rows with equal texts keep the order of
    // the records.
    std::stable_sort(choices.rows.begin() + 1, choices.rows.end(), [](const auto& a, const auto& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

} // namespace

std::optional<int> Choices::id() const
{
    // Covers the prompt, a negative position and one past the end, which a shorter list can leave
    // behind.
    if (current < 1 || current >= std::ssize(rows))
        return std::nullopt;
    return rows[current].id;
}

QString Choices::text() const
{
    return current >= 0 && current < std::ssize(rows) ? rows[current].text : QString();
}

// Id 0 also gives row 0, since the prompt itself has that id.
int Choices::row_of(int id) const
{
    const auto row = std::ranges::find(rows, id, &Row::id);
    return row == rows.end() ? 0 : int(row - rows.begin());
}

// Keeps the order written here; the ids are what open_country sends to the service.
Choices country_choices()
{
    return {{{"Select", 0},
             {"USA", 1},
             {"Canada", 2},
             {"Australia", 16},
             {"Belgium", 22},
             {"Denmark", 57},
             {"Finland", 68},
             {"France", 73},
             {"Germany", 55},
             {"Ireland", 99},
             {"Japan", 109},
             {"The Netherlands", 159},
             {"Norway", 160},
             {"New Zealand", 165},
             {"United Kingdom", 223}}};
}

Choices state_choices(const std::vector<DirStateRef>& states)
{
    if (states.empty())
        return {};
    // The text begins with the state code, so the codes decide the order.
    return sorted_choices(">>>  Select State <<<", states, [](const auto& state) {
        return Choices::Row{state.stateCode + " / " + state.stateName, state.stid};
    });
}

Choices county_choices(const std::vector<DirCountyRef>& counties)
{
    if (counties.empty())
        return {};
    return sorted_choices(county_prompt, counties, [](const auto& county) {
        return Choices::Row{county.countyName, county.ctid};
    });
}

Choices system_choices(const std::vector<DirTrsRef>& systems)
{
    return sorted_choices(system_prompt, systems, [](const auto& system) {
        return Choices::Row{system.sName + " / " + trs_type_name(system.sType), system.sid};
    });
}

Choices agency_choices(const std::vector<DirAgencyRef>& agencies)
{
    return sorted_choices(system_prompt, agencies, [](const auto& agency) {
        return Choices::Row{agency.aName, agency.aid};
    });
}

} // namespace qav
