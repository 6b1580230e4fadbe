#pragma once

#include "platform/result.h"

#include <QStringList>

#include <limits>
#include <optional>

// Text files are Windows-1252 and are written with CR LF.
namespace qav {

/// Begins a text file that is UTF-8, as some editors write one.
inline constexpr QByteArrayView utf8_mark = "\xEF\xBB\xBF";

/// Far above any file of ours; a larger one is refused, so that a wrongly chosen film or device cannot
/// fill the memory.
constexpr qint64 largest_file = 64 << 20;

Result<QByteArray> read_file(const QString& path);
/// A file that begins with the UTF-8 mark is read as UTF-8, if what follows is UTF-8.
Result<QString> read_text_file(const QString& path);
/// Whether the read failed because the file is larger than `largest_file`.
bool is_too_large(const Error& error);

/// Lets a write that reaches the size limit of the user's session (ulimit -f) fail with "File too large", as
/// one fails on a full disk, instead of ending the program and all that is unsaved. For the program's start.
void fail_writes_past_the_size_limit();

/// Replaces the file by writing aside and renaming, so a failure leaves the old one as it was. This and
/// `append_lines` refuse a name that leads, also through a link, to a device or a pipe.
Status write_file(const QString& path, const QByteArray& bytes);
Status write_lines(const QString& path, const QStringList& lines);

/// One number to a line, with a blank in place of a plus sign.
Status write_numbers(const QString& path, const QList<int>& numbers);

/// Adds to the end of a trace or log file, creating it if need be.
Status append_lines(const QString& path, const QStringList& lines);

/// Reads a text by lines or by comma-separated fields. CR LF, LF and CR each end a line.
/// Both reads give nothing once the end has been reached.
class TextReader {
public:
    explicit TextReader(QString text) : text_(std::move(text)) {}

    /// For a file that need not exist: one that cannot be read is empty.
    static TextReader of_file(const QString& path);

    bool at_end() const { return position_ >= text_.size(); }

    /// The rest of the current line, of which no more than `longest` characters are kept.
    std::optional<QString> line(qsizetype longest = whole);

    /// The next value: all between two double quotes, or else up to a comma or the line's end,
    /// without the blanks around it. No more than `longest` characters of it are kept.
    std::optional<QString> field(qsizetype longest = whole);

private:
    static constexpr qsizetype whole = std::numeric_limits<qsizetype>::max();

    QStringView take_until(QStringView stops);
    void skip_separator();

    QString text_;
    qsizetype position_ = 0;
};

} // namespace qav
