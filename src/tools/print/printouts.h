#pragma once

#include "tables/programming.h"
#include "tools/print/page.h"

#include <QDate>

namespace qav::print {

/// What a printout is made from.
struct Source {
    const Programming& programming;
    QString file_name;
    QDate date = QDate::currentDate();
};

/// The channels of a bank 0..10.
Page print_bank(const Source& source, int bank, int page_number, int print_page_total);
/// The first 50 rows of the dummy bank, read as a band plan.
Page print_bandplan(const Source& source);
Page print_search(const Source& source);
/// The scan lists of a bank 0..10, two abreast.
Page print_tg_bank(const Source& source, int bank);

enum class Choice { all_talkgroups, bank_talkgroups, all_banks, active_bank, search_ranges, bandplan };

/// The choice that prints what the main window shows.
Choice choice_for(int cur_bank);

/// The pages of one job; none if the choice is for the bank shown and that is a hidden one.
std::vector<Page> pages_for(Choice choice, const Source& source, int cur_bank);

} // namespace qav::print
