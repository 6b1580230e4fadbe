/*
 * Turns directory texts into the forms that conversions for other models store: talkgroup IDs,
 * tags, names, unquoted fields and tones. One table of marks serves both read_tone, which finds
 * the kind of a tone by its mark, and Tone::kind_word, which gives the word for that kind.
 */
#include "directory/convert/names.h"

#include "directory/convert/job.h"
#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"

namespace qav::convert {
namespace {

struct ToneMark {
    ToneKind kind;
    const char* mark; ///< in the directory's text
    const char* word;
};

// Where a text holds several marks, the later row wins.
constexpr ToneMark tone_marks[] = {
    {ToneKind::search, "CSQ", "SEARCH"},
    {ToneKind::ctcss, " PL", "CTCSS"},
    {ToneKind::dcs, " DPL", "DCS"},
    {ToneKind::p25, " NAC", "P25"},
};

bool is_listed(std::span<const char* const> list, const QString& value)
{
    return std::ranges::any_of(list, [&](const char* entry) { return value == QLatin1String(entry); });
}

} // namespace

QString afs_form(const QString& id)
{
    if (!is_digits(id))
        return id;
    // For 289: 289 / 128 is 2, 289 / 8 % 16 is 36 % 16 = 4, and 289 % 8 is 1, hence "02-041".
    const int number = leading_int(id);
    return zero_padded(number / 128, 2) + u'-' + zero_padded(number / 8 % 16, 2) +
           QString::number(number % 8);
}

QString compact_talkgroup_tag(const ListedTalkgroup& row, const ImportOptions& options)
{
    const bool use_alpha = options.use_alpha_tag && !row.alpha.isEmpty();
    QString tag = use_alpha ? decode_entities(row.alpha) : talkgroup_description(row);
    if (options.remove_spaces && tag.size() > TargetSettings::tag_len_limit)
        tag.remove(u' ');
    return finished_tag(tag, options);
}

QString fit_directory_name(ImportOptions& options)
{
    if (options.naming == BankNaming::directory_name)
        options.directory_name = create_systekst(options);
    // The cut is made in the options themselves, so whatever reads them later gets the short name
    // too.
    options.directory_name.truncate(TargetSettings::tag_len_limit);
    return options.directory_name;
}

QString unquoted_field(QString text)
{
    return without_controls(text.replace(u',', u';'));
}

QString Tone::kind_word() const
{
    // ToneKind::none has no row in the table, and so gives an empty word.
    const auto found = std::ranges::find(tone_marks, kind, &ToneMark::kind);
    return found == std::end(tone_marks) ? "" : found->word;
}

Tone read_tone(const QString& text)
{
    Tone tone{.value = text};
    for (const auto& [kind, mark, word] : tone_marks) {
        if (text.contains(mark))
            tone.kind = kind;
        // The marks must go before the filter below, which keeps the letters A to F: otherwise
        // "F7E NAC" would come out as "F7EAC" instead of "F7E".
        tone.value.remove(mark);
    }
    tone.value.removeIf([](QChar c) { return c < u'.' || c > u'F'; });
    // A NAC is hexadecimal, and need not begin with a digit.
    if (tone.kind != ToneKind::p25 && leading_number(tone.value) == 0)
        tone.value.clear();
    return tone;
}

bool is_ctcss_tone(const QString& value)
{
    return is_listed(ctcss_tones, value);
}

bool is_dcs_code(const QString& value)
{
    return is_listed(dcs_codes, value);
}

} // namespace qav::convert
