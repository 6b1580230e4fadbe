#include "directory/window/import/conventional.h"

#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"

namespace qav {
namespace {

QString tag_of(const ListedFrequency& row, const ImportOptions& options)
{
    if (options.use_alpha_tag && !row.alpha.isEmpty())
        return finished_tag(row.alpha, options);
    QString description = decode_entities(row.description);
    if (options.remove_spaces && description.size() > tag_length)
        description.remove(u' ');
    return finished_tag(description, options);
}

} // namespace

int next_free_channel(const Bank& bank, int number)
{
    do
        ++number;
    while (number <= chans_per_bank && bank[number].in_use());
    return number;
}

QString imported_tone(const QString& text)
{
    if (text.contains(" NAC"))
        return {};
    QString number = text;
    number.removeIf([](QChar c) { return c.unicode() <= 128 && !is_digit(c) && c != u'.' && c != u'/'; });
    return leading_number(number) == 0 ? QString() : tone_code(number).value_or(QString());
}

void maak_detemp250(const Selection& selection, Programming& programming)
{
    const ImportOptions& options = selection.options;
    Bank& bank = programming.channels[options.bank];
    int number = std::clamp(leading_int(options.start_channel), 0, chans_per_bank);
    for (const auto& row : ticked(selection.frequencies)) {
        number = next_free_channel(bank, number);
        if (number > chans_per_bank)
            break;
        Channel& channel = bank[number];
        channel[Field::frequency] = row.frequency;
        channel[Field::tag] = tag_of(row, options);
        channel[Field::tone] = imported_tone(row.tone);
        channel[Field::step] = *step_code(u"Auto");
    }
    banknames250(options, programming);
}

} // namespace qav
