#pragma once

#include <QString>

#include <optional>

// Numbers as text. The decimal point is "." in every locale.
namespace qav {

/// The decimal number that a text begins with, after any blanks; 0 if there is none.
double leading_number(QStringView text);

/// The value of a text that is a finite number and nothing else.
std::optional<double> as_number(QStringView text);

/// The value of a text that is digits with at most one point among them, and blanks around them: "012.5",
/// " 380". No sign, no exponent.
std::optional<double> decimal_value(QStringView text);

/// The nearest whole number, halves to the even one. Saturates rather than overflows.
qint64 round_half_even(double value);

/// A text's leading number, rounded. Saturates rather than overflows.
int leading_int(QStringView text);

/// A text's leading number, rounded; nothing if it does not fit the 16 bits that our files allow.
std::optional<int> leading_int16(QStringView text);

/// The shortest plain form: "12", "9.5".
QString number_text(double value);

/// `zero_padded(7, 3)` is "007".
QString zero_padded(qint64 value, int digits);

/// Pads with zeros so that the point is character number `point`, then pads or cuts to `digits` + 1
/// characters: ("146.52", 8, 5) gives "0146.5200".
QString format_fixed(QStringView text, int digits, int point);

/// Drops leading zeros and pads to at least so many decimals: ("0146.52", 4) gives "146.5200".
QString pad_decimals(QStringView text, int decimals);

} // namespace qav
