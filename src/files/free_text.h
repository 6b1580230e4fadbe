#pragma once

#include "tables/programming.h"

#include <QStringList>

// Frequencies in text of any kind: a list, a table, a web page.
namespace qav {

/// Every number with a decimal point and a value above 0, as written, each once, in the text's order.
QStringList scan_text(QStringView text);

/// The same for a file's text, which is read no further than the line that brings the 501st.
QStringList scan_text_file(QStringView text);

/// Sets the frequencies, and nothing else, of a bank's channels from `start` on, as far as they fit.
void write_frequencies(Programming& programming, const QStringList& frequencies, int bank, int start);

} // namespace qav
