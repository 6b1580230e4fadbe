#pragma once

#include "platform/text_file.h"
#include "tables/programming.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace qav {

/// A bank of another file, which the user can look at and copy into the tables.
struct ImportedBank {
    QString name;
    QStringList listing; ///< a frequency or an ID for each place; empty where there is none
    std::function<void(Programming& programming, int bank)> copy_to;
};

/// What came of reading a file to import from. A file that could not be read has no banks.
struct ImportedBanks {
    std::vector<ImportedBank> banks;
    QString problem; ///< to tell the user; empty if there was none
};

inline constexpr auto not_a_valid_file = "Not a valid file!";

/// What to tell of a file that could not be read.
inline QString unreadable(const Error& error)
{
    return is_too_large(error) ? error.text : not_a_valid_file;
}

} // namespace qav
