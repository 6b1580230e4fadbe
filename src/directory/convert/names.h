#pragma once

#include "directory/window/selection.h"

// The IDs, tags and tones that only other models need. For the rest see import/listed_rows.h.
namespace qav::convert {

/// An EDACS talkgroup as agency, fleet and subfleet: "289" gives "02-041". What is not a decimal ID is taken
/// to be in that form already.
QString afs_form(const QString& id);

/// Unlike `talkgroup_tag`, this removes the spaces from any text that is too long, wherever it came from.
QString compact_talkgroup_tag(const ListedTalkgroup& row, const ImportOptions& options);

/// Cuts the name of the system, agency or county in the options to what a target holds, and gives it.
QString fit_directory_name(ImportOptions& options);

/// For a record without quoting, where no text may end its field or the line.
QString unquoted_field(QString text);

enum class ToneKind { none, search, ctcss, dcs, p25 };

struct Tone {
    ToneKind kind = ToneKind::none;
    QString value; ///< "136.5", "023", "F7E"; may be empty

    /// "SEARCH", "CTCSS", "DCS", "P25", or empty.
    QString kind_word() const;
};

/// From one of the directory's tone texts.
Tone read_tone(const QString& text);

bool is_ctcss_tone(const QString& value);
bool is_dcs_code(const QString& value);

} // namespace qav::convert
