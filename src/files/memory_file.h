#pragma once

#include "platform/result.h"
#include "tables/programming.h"

#include <QStringList>

#include <optional>

// The memory file: the whole programming as 2107 lines of text. Values are found by their position alone.
namespace qav {

/// In the order of the file. The last two are in version 2 only.
enum class MemSection {
    version,
    channels,
    bank_names,
    edge_data,
    talkgroups,
    scanlist_names,
    trunk_settings,
    trunk_types,
    trunk_config,
    search_ranges,
    active_banks,
    fips_codes,
    prio_channels,
};

struct MemFileError {
    /// Nothing for a file of another kind, whose first line names no version of ours.
    std::optional<ErrorNumber> number;
    /// Where reading ended. While this is `version`, no table has been changed.
    MemSection section = MemSection::version;
    std::optional<int> bank;
    std::optional<int> line;
    std::optional<int> field;
    /// What to say about a file of another kind, or of one that is too large to be read.
    QString refusal;
    bool too_large = false;

    /// What File Open says.
    QString message() const;
};
/// Of a whole file, the last section that its version has.
using MemFileStatus = Result<MemSection, MemFileError>;

/// Reads into the tables. What was read before a failure stays.
MemFileStatus read_memfile(const QString& path, Programming& programming);
/// The same for a file of the sister program QAV780, which has the same sections up to a point that
/// depends on its version. Tables that it does not bring stay, but for the search ranges.
MemFileStatus read_780_memfile(const QString& path, Programming& programming);

QStringList memfile_lines(const Programming& programming, bool with_bank_names);

/// A failure leaves the old file as it was.
Status save_memfile(const QString& path, const Programming& programming, bool with_bank_names);

} // namespace qav
