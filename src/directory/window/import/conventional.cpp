/*
 * Copies ticked frequencies into the free channels of one bank. The search moves on from the
 * channel last filled, so occupied channels are skipped and the order of the rows is kept.
 */
#include "directory/window/import/conventional.h"

#include "directory/window/import/listed_rows.h"
#include "directory/window/import/naming.h"
#include "platform/numbers.h"
#include "tables/codes.h"
#include "tables/frequency.h"

namespace qav {

int next_free_channel(const Bank& bank, int number)
{
    do
        ++number;
    while (number <= chans_per_bank && bank[number].in_use());
    return number;
}

Channel& imported_channel(Channel& channel, const QString& frequency, const Bandplan& plan)
{
    const Hertz hertz = to_hertz(frequency);
    channel.copy_data({});
    channel[Field::frequency] = format_frequency(hertz);
    // A frequency outside the plan leaves the mode as copy_data set it.
    if (const auto band = bandplan_row(plan, hertz))
        channel[Field::mode] = mode_code(band->mode).value_or(QString());
    return channel;
}

QString imported_tone(const QString& text)
{
    const QString number = tone_number(text);
    return number.isEmpty() ? QString() : tone_code(number).value_or(QString());
}

void maak_detemp250(const ImportSelection& selection, Programming& programming, const Bandplan& plan)
{
    const ImportOptions& options = selection.options;
    Bank& bank = programming.channels[options.bank];
    // From 0 the search tries channel 1 first; from chans_per_bank it finds none.
    int number = std::clamp(leading_int(options.start_channel), 0, chans_per_bank);
    for (const auto& row : ticked(selection.frequencies)) {
        number = next_free_channel(bank, number);
        // The remaining rows are dropped, but the bank is still named.
        if (number > chans_per_bank)
            break;
        Channel& channel = imported_channel(bank[number], row.frequency, plan);
        channel[Field::tag] = frequency_tag(row, options);
        channel[Field::tone] = imported_tone(row.tone);
        // Relies on the step table having an "Auto" entry.
        channel[Field::step] = *step_code(u"Auto");
    }
    banknames250(options, programming);
}

} // namespace qav
