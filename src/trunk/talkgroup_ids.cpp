/*
 * Checks and repairs talkgroup IDs according to the trunk type. id_form() sorts the types into
 * forms, and format_tg_id() passes the text to the function for that form, which pads it, cuts
 * parts back to their limits or answers "0" where it cannot. normalize_tg_id() cleans up pasted
 * text first and then goes the same way. The character tests and the help use the same forms, so a
 * new type has to be placed in id_form().
 */
#include "trunk/talkgroup_ids.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace qav {
namespace {

constexpr int id_length = 6;

enum class IdForm { none, type1, type2, edacs, ltr };

IdForm id_form(TrunkType type)
{
    using enum TrunkType;
    switch (type) {
    case motorola_type1: return IdForm::type1;
    case motorola_800:
    case motorola_900:
    case motorola_uhf:
    case motorola_vhf: return IdForm::type2;
    case edacs_wide:
    case edacs_narrow: return IdForm::edacs;
    case ltr: return IdForm::ltr;
    default: return IdForm::none;
    }
}

/// Pasted IDs can hold inner blanks ("70 000") or a spreadsheet's exponent; neither may slip past a limit.
double id_value(QString text)
{
    static const QRegularExpression with_exponent(R"(^[+-]?[0-9.]+[eE][+-]?[0-9]+)");
    // With the blanks gone, "70 000" counts as 70000; "7e4" matches the pattern and gives 70000
    // too.
    text.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; });
    const auto match = with_exponent.match(text);
    return match.hasMatch() ? match.captured().toDouble() : leading_number(text);
}

/// If the characters from `at` on stand for more than `limit`, those that exist become `replacement`.
void limit_part(QString& id, int at, int limit, const QString& replacement)
{
    // At the end of a short ID the part can be shorter than `replacement`, which is then cut to
    // match, so the ID keeps its length.
    const QString part = id.mid(at, replacement.size());
    if (id_value(part) > limit)
        id.replace(at, part.size(), replacement.first(part.size()));
}

bool is_individual_call(const QString& id)
{
    return id.startsWith(u'i') || id.startsWith(u'I');
}

QString format_individual_call(QString id, int limit)
{
    // "i5" becomes "i00005"; a lone "i" stays as it is.
    if (id.size() > 1 && id.size() < id_length)
        id = u'i' + id.sliced(1).rightJustified(id_length - 1, u'0');
    // A call above the limit becomes number 0: with a limit of 16383, "i20000" gives "i00000".
    limit_part(id, 1, limit, "00000");
    return id;
}

// The text must contain a dash, which format_edacs_id() has checked.
QString format_afs(const QString& text)
{
    const qsizetype dash = text.indexOf(u'-');
    if (dash > 3)
        return {};
    // The agency gets two characters: "2-035" becomes "02-035", "-035" becomes "00-035", and
    // "002-035" loses its first.
    QString id = (dash == 3 ? text.sliced(1) : QString(2 - dash, u'0') + text).left(id_length);
    // Only one fleet digit was given: "02-3" becomes "02-03".
    if (id.size() == 4)
        id.insert(3, u'0');
    // "20-189" ends as "15-157".
    limit_part(id, 0, 15, "15");
    limit_part(id, 3, 15, "15");
    limit_part(id, 5, 7, "7");
    return id == "00----" ? QString() : id; // the scanner's empty slot
}

} // namespace

QString format_type1_id(const QString& text)
{
    constexpr int limit = 65536;
    if (id_value(text) > limit)
        return "0";
    return is_individual_call(text) ? format_individual_call(text, limit) : text;
}

// Calls are stored with a leading 7: "i5" becomes "i00005" and then "700005".
QString format_type2_id(const QString& text)
{
    constexpr int limit = 65535;
    constexpr int first_call = 700000;
    const double value = id_value(text);
    // What passes is at most 65535, or a call from 700000 to 765535; 70000 lies between and gives
    // "0".
    if (value > first_call + limit || (value > limit && value < first_call))
        return "0";

    QString id = without_blanks_around(text);
    const int first_digit = is_individual_call(id) ? 1 : 0;
    // Surplus zeros go before the cut, or "0000123" would end as "000012" instead of "000123".
    while (id.size() > id_length && id[first_digit] == u'0')
        id.remove(first_digit, 1);
    id.truncate(id_length);

    // A short ID that begins with 7 is an ordinary one.
    if (is_individual_call(id) || (id.startsWith(u'7') && id.size() > 4))
        return format_individual_call(id, limit).replace(0, 1, u'7');
    return id.isEmpty() ? id : id.rightJustified(id_length, u'0');
}

QString format_edacs_id(const QString& text)
{
    // The dash comes first, since an AFS has a limit for each part and a decimal ID one for the
    // whole.
    if (text.contains(u'-'))
        return format_afs(text);
    if (is_individual_call(text))
        return format_individual_call(text, 16383);
    if (text.contains(u'i') || text.contains(u'I'))
        return text;
    const double value = id_value(text);
    return value == 0 || value > 2047 ? "0" : text;
}

QString format_ltr_id(const QString& text)
{
    if (id_value(text) == 0)
        return "0";
    QString id = text.left(id_length).rightJustified(id_length, u'0');
    limit_part(id, 0, 1, "1");
    limit_part(id, 1, 2, "2");
    // "5" was padded to "000005"; home repeaters start at 01, so it ends as "001005".
    if (id_value(id.sliced(1, 2)) < 1)
        id.replace(1, 2, "01");
    // "195300" arrives here as "125300" and leaves as "120254".
    limit_part(id, 1, 20, "20");
    limit_part(id, 3, 254, "254");
    return id;
}

QString format_tg_id(TrunkType type, const QString& text)
{
    if (without_blanks_around(text).isEmpty())
        return {};
    switch (id_form(type)) {
    case IdForm::type1: return format_type1_id(text);
    case IdForm::type2: return format_type2_id(text);
    case IdForm::edacs: return format_edacs_id(text);
    case IdForm::ltr: return format_ltr_id(text);
    default: return text;
    }
}

QString normalize_tg_id(TrunkType type, const QString& text)
{
    // Kept beside the ASCII copy, because a text of foreign characters alone, or one for a type
    // without a form, is returned like this.
    const QString trimmed = without_blanks_around(storable(text));
    QString ascii = trimmed;
    // A foreign blank inside a number becomes a plain one, which id_value() skips, so the limits
    // still apply.
    std::ranges::replace_if(
        ascii, [](QChar c) { return c.unicode() > 127; }, QChar(u' '));
    ascii = without_blanks_around(ascii);
    return ascii.isEmpty() || id_form(type) == IdForm::none ? trimmed : format_tg_id(type, ascii);
}

bool is_id_character(TrunkType type, QChar c)
{
    if (c == u'-')
        return id_form(type) == IdForm::type1 || id_form(type) == IdForm::edacs;
    return is_digit(c) || c == u'.' || c == u'i' || c == u'I';
}

bool is_sendable_id(TrunkType type, QStringView id)
{
    // A dash also passes for a type without a form, though is_id_character() refuses it there.
    const auto holds = [type](QChar c) {
        return is_id_character(type, c) || (c == u'-' && id_form(type) == IdForm::none);
    };
    return !id.isEmpty() && id.size() <= id_length && std::ranges::all_of(id, holds);
}

IdHelp id_help(TrunkType type)
{
    // id_form() has no form for `edacs_sct`, so its IDs are not reshaped, but it shares the Edacs
    // help.
    switch (type == TrunkType::edacs_sct ? IdForm::edacs : id_form(type)) {
    case IdForm::type1: return {"Motorola Type 1", "ID: NNN-XX      ICALL = i-----"};
    case IdForm::type2: return {"Motorola Type 2", "ID: 00000-65535     ICALL = 7----- OR i-----"};
    case IdForm::edacs:
        return {"Edacs", "AFS: AA-FFS where  AA= Agency (00-15)  FF= Fleet (00-15)  S= Subfleet (0-7) or "
                         "decimal (0-2047)  ICALL= i-----"};
    case IdForm::ltr:
        return {"LTR",
                "AHHUUU where  A= Area Code (0-1)  HH= Home Repeater (01-20)  UUU = User ID (000-254)"};
    default: return {};
    }
}

} // namespace qav
