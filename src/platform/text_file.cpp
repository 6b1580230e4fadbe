/*
 * Reads and writes whole text files and splits their text into lines or fields. Reading goes from
 * read_file(), which limits kind and size, through decoded() to a string that TextReader walks
 * with a single position. Writing goes from lines through encoded() to write_file() or
 * append_lines(), which both ask refused_for_writing() before they open anything. Errors are built
 * by file_error() from the path and a reason.
 */
#include "platform/text_file.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <csignal>

namespace qav {
namespace {

constexpr auto too_large = "The file is too large";
constexpr auto not_regular = "Not a regular file";

Error file_error(const QString& path, const QString& reason, ErrorNumber number = ErrorNumber::other)
{
    return {QDir::toNativeSeparators(path) + ": " + reason, number};
}

Error read_error(const QFile& file)
{
    const QFileInfo info(file);
    // The file system is asked again only to choose the number; the text keeps the reason that the
    // failed call gave.
    const ErrorNumber number = !info.exists()       ? ErrorNumber::not_found
                               : !info.isReadable() ? ErrorNumber::denied
                                                    : ErrorNumber::other;
    return file_error(file.fileName(), file.errorString(), number);
}

Error write_error(const QFileDevice& file)
{
    const QFileInfo info(file.fileName());
    // For a file that does not exist yet, the folder it would go into decides whether access was
    // denied.
    const QFileInfo guard = info.exists() ? info : QFileInfo(info.path());
    const bool denied = guard.exists() && !guard.isWritable();
    return file_error(file.fileName(), file.errorString(), denied ? ErrorNumber::denied : ErrorNumber::other);
}

/// Writes all, in as many writes as the disk takes. Unbuffered, a write that a full disk cuts short is
/// followed by one that fails, and only that one carries the system's reason ("No space left on device").
bool write_all(QFileDevice& file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

/// A device or a pipe, also behind a link, is no file of ours: an append would wait until someone reads at
/// its other end, and the rename of a write would put a file in its place. A folder is refused by the system.
std::optional<Error> refused_for_writing(const QString& path)
{
    if (const QFileInfo info(path); info.exists() && !info.isFile() && !info.isDir())
        return file_error(path, not_regular);
    return std::nullopt;
}

QString decoded(QByteArrayView bytes)
{
    if (!bytes.startsWith(utf8_mark))
        return from_windows_1252(bytes);
    // A single faulty sequence sends the whole text back to Windows-1252, without the mark, so no
    // replacement characters get in.
    bytes = bytes.sliced(utf8_mark.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? from_windows_1252(bytes) : text;
}

QByteArray encoded(const QStringList& lines)
{
    // The last line gets its end too: "a" and "b" give "a", CR LF, "b", CR LF. No lines give no
    // bytes, not one empty line.
    return lines.isEmpty() ? QByteArray() : to_windows_1252(lines.join("\r\n")) + "\r\n";
}

} // namespace

Result<QByteArray> read_file(const QString& path)
{
    // A serial device or a pipe would hold the program until someone writes to it.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return file_error(path, not_regular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read_error(file);
    QByteArray bytes;
    // A file of exactly the largest size passes, as one more round finds its end; a longer one
    // leaves the loop after at most one piece too many.
    while (bytes.size() <= largest_file) {
        const QByteArray piece = file.read(1 << 20);
        if (file.error() != QFile::NoError)
            return read_error(file);
        if (piece.isEmpty())
            return bytes;
        bytes += piece;
    }
    return file_error(path, too_large);
}

bool is_too_large(const Error& error)
{
    // Relies on file_error() putting the reason last, after a colon and a blank.
    return error.text.endsWith(QString(": ") + too_large);
}

Result<QString> read_text_file(const QString& path)
{
    const auto bytes = read_file(path);
    if (!bytes)
        return bytes.error();
    return decoded(*bytes);
}

void fail_writes_past_the_size_limit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

Status write_file(const QString& path, const QByteArray& bytes)
{
    if (const auto refused = refused_for_writing(path))
        return *refused;
    QSaveFile file(path);
    // Until commit() the bytes are in a temporary file, which is discarded if a step before it
    // fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !write_all(file, bytes) || !file.commit())
        return write_error(file);
    return {};
}

Status write_lines(const QString& path, const QStringList& lines)
{
    return write_file(path, encoded(lines));
}

Status write_numbers(const QString& path, const QList<int>& numbers)
{
    QStringList lines;
    for (const int number : numbers)
        lines << QString::asprintf("% d", number);
    return write_lines(path, lines);
}

Status append_lines(const QString& path, const QStringList& lines)
{
    if (const auto refused = refused_for_writing(path))
        return *refused;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || !write_all(file, encoded(lines)))
        return write_error(file);
    return {};
}

TextReader TextReader::of_file(const QString& path)
{
    const auto text = read_text_file(path);
    return TextReader(text ? *text : QString());
}

std::optional<QString> TextReader::line(qsizetype longest)
{
    if (at_end())
        return std::nullopt;
    const QString text = take_until(u"\r\n").left(longest).toString();
    skip_separator();
    return text;
}

std::optional<QString> TextReader::field(qsizetype longest)
{
    if (at_end())
        return std::nullopt;
    // Blanks alone before the end of the text still count as one empty value.
    while (!at_end() && text_.at(position_) == u' ')
        ++position_;

    QStringView value;
    if (!at_end() && text_.at(position_) == u'"') {
        ++position_;
        // The text "a,b" x,c gives a,b and then c: what follows the closing quote is dropped.
        // Without a closing quote the value ends with the line.
        value = take_until(u"\"\r\n");
        take_until(u",\r\n");
    } else {
        value = take_until(u",\r\n");
        while (value.endsWith(u' '))
            value.chop(1);
    }
    // A comma before a line's end leaves one more empty field, but a comma that ends the text does
    // not.
    skip_separator();
    return value.left(longest).toString();
}

QStringView TextReader::take_until(QStringView stops)
{
    const QStringView rest = QStringView(text_).sliced(position_);
    // Without a stop the whole rest is taken. The stop itself is not passed over.
    const qsizetype length = std::ranges::find_first_of(rest, stops) - rest.begin();
    position_ += length;
    return rest.first(length);
}

void TextReader::skip_separator()
{
    // CR LF is one separator; taken singly it would add an empty line.
    if (!at_end())
        position_ += QStringView(text_).sliced(position_).startsWith(u"\r\n") ? 2 : 1;
}

} // namespace qav
