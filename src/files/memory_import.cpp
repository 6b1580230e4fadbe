/*
 * Offers the banks of another memory file for import, as channels or as talkgroups. Both readers
 * load the file into a temporary set of tables and then build one entry per bank through the
 * function they pass along. The user's own tables change only when an entry's copy function runs.
 */
#include "files/memory_import.h"

#include "files/memory_file.h"
#include "platform/numbers.h"

#include <algorithm>

namespace qav {
namespace {

// Text that gives no number above 0 is listed as an empty place, so the list keeps one entry per
// place.
QString listed(const QString& number)
{
    return leading_number(number) > 0 ? number : QString();
}

ImportedBank channel_bank(const Programming& file, int bank)
{
    ImportedBank imported{file.bank_names[bank]};
    for (int index = 1; index <= file_chans_per_bank; ++index)
        imported.listing << listed(file.channels[bank][index][Field::frequency]);
    // Takes its own copy of the bank, because the tables read from the file are gone by the time
    // it is called.
    imported.copy_to = [channels = file.channels[bank]](Programming& programming, int target) {
        for (int index = 1; index <= file_chans_per_bank; ++index)
            programming.channels[target][index].copy_data(channels[index]);
    };
    return imported;
}

ImportedBank talkgroup_bank(const Programming& file, int bank)
{
    ImportedBank imported{file.bank_names[bank]};
    for (int row = 0; row < talkgroups_per_bank; ++row)
        imported.listing << listed(file.tg_table[bank][row].id);
    imported.copy_to = [talkgroups = file.tg_table[bank]](Programming& programming, int target) {
        std::copy_n(talkgroups.begin(), talkgroups_per_bank, programming.tg_table[target].begin());
    };
    return imported;
}

ImportedBanks read_banks(const QString& path, MemSection last_needed,
                         ImportedBank (*take_bank)(const Programming&, int))
{
    Programming file;
    // A name line without its mark sets no name, so the names must start out empty.
    file.bank_names.fill({});
    // Sections are compared in file order: a failure after the last needed one is ignored, while
    // an unknown header fails at `version` and always counts.
    if (const auto status = read_memfile(path, file); !status && status.error().section <= last_needed) {
        const MemFileError& error = status.error();
        return {.problem = error.number      ? not_a_valid_file
                           : error.too_large ? error.refusal
                                             : "File is not compatible."};
    }
    ImportedBanks imported;
    for (int bank = 0; bank < numbanks; ++bank)
        imported.banks.push_back(take_bank(file, bank));
    return imported;
}

} // namespace

ImportedBanks read_mem_channels(const QString& path)
{
    return read_banks(path, MemSection::bank_names, channel_bank);
}

// The file must be readable through the list names, although these are not copied.
ImportedBanks read_mem_talkgroups(const QString& path)
{
    return read_banks(path, MemSection::scanlist_names, talkgroup_bank);
}

// An ID of blanks alone does not count as a talkgroup, but "0" does.
bool trunk_bank_used(const Programming& programming, int bank)
{
    const auto first = programming.tg_table[bank].begin();
    return bank_used(programming, bank) ||
           std::any_of(first, first + talkgroups_per_bank,
                       [](const Talkgroup& talkgroup) { return !talkgroup.id.trimmed().isEmpty(); });
}

} // namespace qav
