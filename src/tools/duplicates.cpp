/*
 * Looks for channels that hold the same frequency. The three searches differ only in the range
 * they cover and in whether tones count: each gathers its candidates, compares them in pairs while
 * the user watches, and writes the reported lines to a file. Removal takes another path, working
 * on one bank directly and without asking.
 */
#include "tools/duplicates.h"

#include "platform/numbers.h"
#include "platform/text_file.h"
#include "tables/frequency.h"

#include <QSet>

namespace qav {
namespace {

struct Candidate {
    int number;
    QString frequency;
    QString tone; ///< empty where tones do not count
};

// Frequencies are compared in one uniform format, not as they were typed. With tones, a channel
// whose tone has no number other than zero is passed over.
std::vector<Candidate> candidates(const Programming& programming, int first, int last, bool with_tone)
{
    std::vector<Candidate> found;
    for (int number = first; number <= last; ++number) {
        const Channel& channel = programming.channel(number);
        const QString tone = with_tone ? channel[Field::tone].trimmed() : QString();
        if (channel.in_use() && (!with_tone || leading_number(tone) != 0))
            found.push_back({number, format_frequency(channel[Field::frequency]), tone});
    }
    return found;
}

// Each pair is met once, the lower number first: channels 3, 7 and 9 on one frequency give 3 and
// 7, 3 and 9, then 7 and 9.
QStringList report_pairs(const std::vector<Candidate>& channels, Messages& messages)
{
    QStringList reported;
    for (auto a = channels.begin(); a != channels.end(); ++a) {
        for (auto b = a + 1; b != channels.end(); ++b) {
            if (a->frequency != b->frequency || a->tone != b->tone)
                continue;
            reported << QString("Duplicate Channel Found: %1 and %2 / Frequency: %3")
                            .arg(a->number)
                            .arg(b->number)
                            .arg(a->frequency);
            // The line is added before the question, so the pair at which the user cancels still
            // reaches the file.
            if (messages.ask(reported.last(), Buttons::ok_cancel, {}, Icon::information) != Answer::ok)
                return reported;
        }
    }
    return reported;
}

void find_dupes(const std::vector<Candidate>& channels, Platform& platform)
{
    // The file only repeats what the user has just read, so failing to write it is not worth a message.
    std::ignore = write_lines(platform.folder.file("dupl.txt"), report_pairs(channels, platform.messages));
}

} // namespace

void find_dupes_bank(const Programming& programming, int bank, Platform& platform)
{
    find_dupes(candidates(programming, channel_number(bank, 1), channel_number(bank, chans_per_bank), false),
               platform);
}

void find_dupes_all(const Programming& programming, Platform& platform)
{
    find_dupes(candidates(programming, 1, scanner_channels, false), platform);
}

void find_dupes_tone(const Programming& programming, Platform& platform)
{
    find_dupes(candidates(programming, 1, scanner_channels, true), platform);
}

void remove_duplicates(Bank& bank)
{
    // Holds the frequencies met so far; as the loop goes upwards, the lowest channel with a
    // frequency keeps it.
    QSet<QString> seen;
    for (int number = 1; number <= chans_per_bank; ++number) {
        if (!bank[number].in_use())
            continue;
        const QString frequency = format_frequency(bank[number][Field::frequency]);
        if (seen.contains(frequency))
            bank[number].copy_data(Channel::blank("Empty"));
        seen << frequency;
    }
}

} // namespace qav
