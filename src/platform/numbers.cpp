/*
 * Turns text into numbers and numbers into text. The leading_ functions build on leading_number()
 * and ignore what follows the number, while as_number() and decimal_value() refuse such a text.
 * The two padding functions work on the characters alone, so nothing is rounded.
 */
#include "platform/numbers.h"

#include "platform/text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qav {
namespace {

// "0.5" becomes ".5" and "000" becomes ".", so callers can rely on finding a point.
QString with_point_without_zeros(QStringView text)
{
    while (text.startsWith(u'0') || text.startsWith(u' '))
        text = text.sliced(1);
    return text.contains(u'.') ? text.toString() : text.toString() + u'.';
}

} // namespace

double leading_number(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    for (bool point_seen = false; end < text.size(); ++end) {
        if (text[end] == u'.' && !point_seen)
            point_seen = true;
        else if (!is_digit(text[end]))
            break;
    }
    // A number too large for a double converts to infinity, which is brought back to the largest
    // finite value.
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(text.first(end).toDouble(), -largest, largest);
}

std::optional<double> as_number(QStringView text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> decimal_value(QStringView text)
{
    text = text.trimmed();
    // The size test turns away an empty text and a lone point, which all_of() would accept.
    const bool decimal = text.count(u'.') <= 1 && text.size() > text.count(u'.') &&
                         std::ranges::all_of(text, [](QChar c) { return is_digit(c) || c == u'.'; });
    return decimal ? as_number(text) : std::nullopt;
}

qint64 round_half_even(double value)
{
    // Lies within the range of qint64, so llrint() cannot overflow.
    constexpr double limit = 1e18;
    return std::isnan(value) ? 0 : std::llrint(std::clamp(value, -limit, limit));
}

int leading_int(QStringView text)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<qint64>(round_half_even(leading_number(text)), Limits::min(), Limits::max()));
}

std::optional<int> leading_int16(QStringView text)
{
    const int value = leading_int(text);
    if (!std::in_range<qint16>(value))
        return std::nullopt;
    return value;
}

QString number_text(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString zero_padded(qint64 value, int digits)
{
    return QString("%1").arg(value, digits, 10, QChar(u'0'));
}

QString format_fixed(QStringView text, int digits, int point)
{
    const QString bare = with_point_without_zeros(text);
    // For ("0.5", 8, 5) the bare text is ".5": 4 zeros go in front, and padding to 9 characters
    // gives "0000.5000".
    const qsizetype missing = std::max<qsizetype>(0, point - 1 - bare.indexOf(u'.'));
    return (QString(missing, u'0') + bare).leftJustified(digits + 1, u'0', true);
}

QString pad_decimals(QStringView text, int decimals)
{
    const QString bare = with_point_without_zeros(text);
    // Pads but never cuts, so surplus decimals stay.
    return bare.leftJustified(bare.indexOf(u'.') + 1 + decimals, u'0');
}

} // namespace qav
