/*
 * Classifies and tidies texts and converts between Unicode and Windows-1252. Both directions of
 * the conversion share one table for the bytes 0x80 to 0x9F, where the index plus 0x80 is the
 * byte; all other bytes equal their Unicode number. The functions that take a QString by value
 * change their own copy and return it.
 */
#include "platform/text.h"

#include <algorithm>
#include <string_view>

namespace qav {
namespace {

// Bytes 0x80..0x9F, the only ones that differ from Latin-1.
constexpr int first_special = 0x80;
// Five bytes have no character and stand for the control code of the same number, so that they
// survive the way there and back.
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

constexpr bool is_special(char16_t code)
{
    return code >= first_special && code < first_special + specials.size();
}

char to_byte(QChar c)
{
    if (c.unicode() <= 0xFF && !is_special(c.unicode()))
        return char(c.unicode());
    // The euro sign is at index 0 and gives 0x80, U+0081 at index 1 gives 0x81, and U+0080, which
    // is not in the table, gives "?".
    const auto index = specials.find(c.unicode());
    return index == specials.npos ? '?' : char(first_special + index);
}

} // namespace

bool is_digits(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, is_digit);
}

bool is_plain_ascii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

QString without_leading_blanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text.toString();
}

QString without_trailing_blanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

QString without_blanks_around(QStringView text)
{
    return without_trailing_blanks(without_leading_blanks(text));
}

QString without_controls(QString text)
{
    text.removeIf(is_control);
    return text;
}

QString controls_to_blanks(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (is_control(text.at(i)))
            text[i] = u' ';
    return text;
}

QString shortened(const QString& text, qsizetype longest)
{
    // The limit must be at least 1: with 5, "abcdefg" becomes "abcd…".
    return text.size() > longest ? text.left(longest - 1) + u'…' : text;
}

QString storable(QString text)
{
    return controls_to_blanks(std::move(text.replace(u'"', u' ')));
}

QString from_windows_1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text)
        if (is_special(c.unicode()))
            c = specials[c.unicode() - first_special];
    return text;
}

QByteArray to_windows_1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), to_byte);
    return bytes;
}

} // namespace qav
