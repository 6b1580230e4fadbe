#pragma once

#include <QByteArray>
#include <QString>

namespace qav {

/// Only "0".."9", not the digits of other scripts.
constexpr bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Whether the text is one or more digits and nothing else.
bool is_digits(QStringView text);

constexpr bool is_control(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

/// Whether a text holds only the characters 32..126, which are all that the scanner knows.
bool is_plain_ascii(QStringView text);

QString without_leading_blanks(QStringView text);
QString without_trailing_blanks(QStringView text);
QString without_blanks_around(QStringView text);
QString without_controls(QString text);
QString controls_to_blanks(QString text);

/// At most `longest` characters, the last of them "…" where the text is longer: a file's texts can be of
/// any length.
QString shortened(const QString& text, qsizetype longest);

/// Turns what a quoted value of the memory file cannot hold, double quotes and control characters,
/// into blanks.
QString storable(QString text);

/// Windows-1252, the encoding of every text file. Each byte survives the way there and back; a
/// character that has no byte becomes "?".
QString from_windows_1252(QByteArrayView bytes);
QByteArray to_windows_1252(QStringView text);

} // namespace qav
