/*
 * Lists talkgroups or scan lists as text and copies, moves or swaps two of them. Both public
 * functions number the entries through place_of(), so a position in talkgroup_entries() is what
 * rearrange_talkgroups() expects, provided both get the same scope.
 */
#include "trunk/talkgroup_moves.h"

namespace qav {
namespace {

struct Place {
    int bank;
    int row;

    int list() const { return row / slots_per_list; }
};

int rows_per_entry(const TalkgroupScope& scope)
{
    return scope.lists ? slots_per_list : 1;
}

/// The entry's first row.
Place place_of(const TalkgroupScope& scope, int entry)
{
    // With all banks the entries are counted on from bank to bank: the row after a bank's last one
    // is row 0 of the next.
    const int row = entry * rows_per_entry(scope);
    return scope.all_banks ? Place{row / talkgroups_per_bank, row % talkgroups_per_bank}
                           : Place{scope.edit_bank, row};
}

QString entry_text(const Programming& programming, const TalkgroupScope& scope, Place place)
{
    const QString bank = scope.all_banks ? QString("Bank %1: ").arg(bank_letter(place.bank)) : QString();
    const QString list = QString::number(place.list() + 1);
    if (!scope.lists) {
        const Talkgroup& talkgroup = programming.tg_table[place.bank][place.row];
        // The ID and tag go into one arg() call, so a "%1" inside them is not taken for a marker.
        return bank +
               QString("%1 - %2 : %3 - %4")
                   .arg(list, QString::number(place.row % slots_per_list), talkgroup.id, talkgroup.tag);
    }
    const QString& name = programming.scanlist_names[place.bank][place.list()];
    if (scope.all_banks)
        return bank + name;
    return (place.list() == dummy_list ? "Dummy" : list) + ": " + name;
}

} // namespace

QStringList talkgroup_entries(const Programming& programming, const TalkgroupScope& scope)
{
    // `Talkgroups::size()` also covers the rows of the dummy list.
    const int rows = scope.all_banks ? numbanks * talkgroups_per_bank : Talkgroups::size();
    QStringList entries;
    for (int entry = 0; entry < rows / rows_per_entry(scope); ++entry)
        entries << entry_text(programming, scope, place_of(scope, entry));
    return entries;
}

void rearrange_talkgroups(Programming& programming, const TalkgroupScope& scope, Rearrangement how, int from,
                          int to)
{
    // Source and target would be the same strings.
    if (from == to)
        return;
    const Place source = place_of(scope, from);
    const Place target = place_of(scope, to);
    // A list goes row by row, so each talkgroup keeps its slot within the list.
    for (int i = 0; i < rows_per_entry(scope); ++i)
        for (const auto field : {&Talkgroup::id, &Talkgroup::tag})
            rearrange(how, programming.tg_table[source.bank][source.row + i].*field,
                      programming.tg_table[target.bank][target.row + i].*field);
    // Across banks both lists keep their own names.
    if (scope.lists && !scope.all_banks) {
        auto& names = programming.scanlist_names[scope.edit_bank];
        rearrange(how, names[source.list()], names[target.list()], QString(" "));
    }
}

} // namespace qav
