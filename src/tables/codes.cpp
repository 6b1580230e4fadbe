/*
 * Translates between the codes stored in channel fields and the texts shown for them. Switches,
 * modes and steps go through two linear searches over a table, one for each direction. Tones go by
 * numeric value, and their reverse lookup tries each number until tone_name gives the wanted text.
 */
#include "tables/codes.h"

#include "platform/numbers.h"

namespace qav {
namespace {

QString text_of(std::span<const Code> table, QStringView code)
{
    for (const Code& entry : table)
        if (code == QLatin1String(entry.code))
            return entry.text;
    return {};
}

std::optional<QString> code_of(std::span<const Code> table, QStringView text)
{
    for (const Code& entry : table)
        if (text == QLatin1String(entry.text))
            return entry.code;
    return std::nullopt;
}

QLatin1String tone_name(int tone)
{
    if (tone < 0 || tone > last_tone)
        return {};
    // Codes 1 to 50 index the CTCSS list and 51 to 154 the DCS list: 50 is "254.1" and 51 is
    // "023".
    if (tone >= first_dcs_tone)
        return QLatin1String(dcs_codes[tone - first_dcs_tone]);
    return QLatin1String(tone == 0 ? "None" : ctcss_tones[tone - first_ctcss_tone]);
}

} // namespace

QString listed_text(std::span<const char* const> texts, QStringView code)
{
    // The match is exact: "5" finds position 5, but "05" finds nothing.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (code == QString::number(i))
            return texts[i];
    return {};
}

QString on_off_text(QStringView code)
{
    return text_of(switches, code);
}

std::optional<QString> on_off_code(QStringView text)
{
    return code_of(switches, text);
}

QString mode_text(QStringView code)
{
    return text_of(modes, code);
}

std::optional<QString> mode_code(QStringView text)
{
    return code_of(modes, text);
}

QString step_text(QStringView code)
{
    return text_of(steps, code);
}

std::optional<QString> step_code(QStringView text)
{
    return code_of(steps, text);
}

QString delay_text(QStringView code)
{
    // The size test comes first because an empty code has no code[0] to read.
    if (code.size() != 1 || code[0] < u'0' || code[0] > u'7')
        return {};
    return code[0] == u'0' ? "None" : "2";
}

QString tone_text(QStringView code)
{
    // "012L" counts as 12, which is "97.4"; tone_code turns that back into plain "12".
    return tone_name(leading_int(code));
}

std::optional<QString> tone_code(QStringView text)
{
    for (int tone = 0; tone <= last_tone; ++tone)
        if (text == tone_name(tone))
            return QString::number(tone);
    return std::nullopt;
}

} // namespace qav
