/*
 * Picks decimal numbers out of free text and puts such a list into a bank's channels. Both scan
 * functions share one loop, which cuts the text at separators, takes at most one number from each
 * piece and drops repeats. They differ just in how many finds let the loop stop early.
 */
#include "files/free_text.h"

#include "platform/text.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace qav {
namespace {

constexpr qsizetype enough_from_a_file = 500;

constexpr bool is_line_end(QChar c)
{
    return c == u'\r' || c == u'\n';
}

constexpr bool is_separator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u',' || c == u';' || c == u'-' || c == u'>' || is_line_end(c);
}

/// The digits on both sides of the piece's first point; empty if they are no frequency.
QStringView frequency_in(QStringView piece)
{
    const auto point = std::ranges::find(piece, u'.');
    if (point == piece.end())
        return {};
    // The backward search ends at a non-digit, and base() turns that into the first digit:
    // "x1.5MHz" gives "1.5".
    const auto first = std::find_if_not(std::reverse_iterator(point), piece.rend(), is_digit).base();
    const auto last = std::find_if_not(point + 1, piece.end(), is_digit);
    if (first == point || last == point + 1)
        return {};
    const QStringView number = QStringView(first, last).left(frequency_length);
    // Tested after the cut, so a number whose kept digits are all 0 is dropped.
    const bool above_zero = std::ranges::any_of(number, [](QChar c) { return c != u'0' && c != u'.'; });
    return above_zero ? number : QStringView();
}

QStringList scan_lines(QStringView text, qsizetype enough)
{
    QStringList found;
    // Holds views into the text and compares characters, so "1.5" and "1.50" both stay.
    QSet<QStringView> seen;
    for (auto start = text.begin(); start != text.end(); ++start) {
        const auto end = std::find_if(start, text.end(), is_separator);
        const QStringView frequency = frequency_in({start, end});
        if (!frequency.isEmpty() && !seen.contains(frequency)) {
            seen.insert(frequency);
            found << frequency.toString();
        }
        // The count matters just at a line end, so the line that passes the limit is still read
        // whole.
        if (end == text.end() || (is_line_end(*end) && found.size() > enough))
            break;
        start = end;
    }
    return found;
}

} // namespace

QStringList scan_text(QStringView text)
{
    return scan_lines(text, std::numeric_limits<qsizetype>::max());
}

QStringList scan_text_file(QStringView text)
{
    return scan_lines(text, enough_from_a_file);
}

// Places run up to and including `chans_per_bank`; frequencies beyond it are dropped.
void write_frequencies(Programming& programming, const QStringList& frequencies, int bank, int start)
{
    for (int i = 0; i < frequencies.size() && start + i <= chans_per_bank; ++i)
        programming.channels[bank][start + i][Field::frequency] = frequencies[i];
}

} // namespace qav
