/*
 * Turns channels, search ranges or talkgroups into comma-separated lines and writes them to a file
 * the user chooses. csv_file() does the conversion without touching the disk or the user,
 * collecting lines and problems side by side. export_csv() wraps it: it asks for the path first,
 * converts, writes, and only after a successful write tells the problems. A damaged bank therefore
 * shortens the file but does not stop the export.
 */
#include "files/csv_export.h"

#include "platform/numbers.h"
#include "platform/text_file.h"
#include "tables/codes.h"

namespace qav {
namespace {

constexpr auto channel_header =
    "Bank,Channel,Frequency,Tag,Trunk,Delay Time,Record,Beep Alert,PL/DPL,Lockout,Attenuator,Mode,Step";
constexpr auto talkgroup_header = "Index,ID,Tag";

// By their codes. Files of related scanners hold delays that this one lacks.
constexpr const char* delays[] = {"None", "1", "2", "4", "Inf.", "-2", "-5", "-10"};

/// Up to here a code without a tone is only an empty cell; beyond, the data is damaged.
constexpr int highest_tone_code = 264;

QString csv_line(QStringList values)
{
    // The separators inside values must go before the join, or the joining commas would be
    // replaced too. A tag "Fire, North" keeps to one column as "Fire  North", with two blanks.
    return values.replaceInStrings(",", " ").replaceInStrings(";", " ").join(u',');
}

QString problem_text(const QString& heading, const Error& error)
{
    return QString("%1\n Err = %2\n Error: %3").arg(heading, QString::number(int(error.number)), error.text);
}

QString channel_line(const Channel& channel, int bank, int number)
{
    if (!channel.in_use())
        return "Empty,,,,,,,,,,,";
    // The order must match channel_header. The bank index counts from 0, so bank 0 is written as
    // 1.
    return csv_line({QString::number(bank + 1), QString::number(channel_number(bank, number)),
                     channel[Field::frequency], channel[Field::tag], on_off_text(channel[Field::trunk]),
                     listed_text(delays, channel[Field::delay]), on_off_text(channel[Field::line_out]),
                     on_off_text(channel[Field::beep_alert]), tone_text(channel[Field::tone]),
                     on_off_text(channel[Field::lockout]), on_off_text(channel[Field::attenuator]),
                     mode_text(channel[Field::mode]), step_text(channel[Field::step])});
}

void export_bank_csv(const Programming& programming, int bank, CsvFile& file)
{
    // Channels are numbered from 1, and the last number is included.
    for (int number = 1; number <= chans_per_bank; ++number) {
        const Channel& channel = programming.channels[bank][number];
        const int tone = leading_int(channel[Field::tone]);
        // Only a channel in use is tested, so a stray code in an empty one does no harm. Codes 0
        // to 264 pass; -1 or 265 ends this bank. Its earlier lines stay in the file, and the
        // caller goes on with the next bank.
        if (channel.in_use() && (tone < 0 || tone > highest_tone_code)) {
            file.problems << problem_text(QString("Problem in export bank sub %1 %2").arg(bank).arg(number),
                                          {"The PL/DPL code is out of range", ErrorNumber::out_of_range});
            return;
        }
        file.lines << channel_line(channel, bank, number);
    }
}

void export_search_csv(const Programming& programming, CsvFile& file)
{
    file.lines << "Start,End,Tag,Mode,Step";
    for (const SearchRange& range : programming.search_ranges) {
        // A range whose start is not above zero still gets a line, so the later ranges keep their
        // positions.
        if (leading_number(range.start) > 0)
            file.lines << csv_line({range.start, range.end, range.tag, listed_text(search_modes, range.mode),
                                    listed_text(search_steps, range.step)});
        else
            file.lines << "Empty,,,,";
    }
}

void export_tg_csv(const Programming& programming, int bank, CsvFile& file)
{
    for (int i = 0; i < talkgroups_per_bank; ++i) {
        const Talkgroup& talkgroup = programming.tg_table[bank][talkgroup_row(i + 1)];
        // The index names list and slot, both from 1: i = 0 gives "1_1", and i = slots_per_list
        // gives "2_1".
        const QString index = QString("%1_%2").arg(i / slots_per_list + 1).arg(i % slots_per_list + 1);
        file.lines << csv_line({index, talkgroup.id, talkgroup.tag});
    }
}

std::optional<QString> ask_export_file(FileDialogs& dialogs, Messages& messages)
{
    return choose_save_path(dialogs, messages, {.filter = "Comma Separated Files (*.csv)|*.csv"}, ".CSV");
}

} // namespace

CsvFile csv_file(const Programming& programming, ExportKind export_kind, int cur_bank)
{
    CsvFile file;
    // Writes the header once, then the banks from first to last, both included. The exporter is a
    // parameter so that channels and talkgroups share the loop; a single bank is passed as both
    // ends.
    const auto export_banks = [&](const char* header, auto export_bank, int first, int last) {
        file.lines << header;
        for (int bank = first; bank <= last; ++bank)
            export_bank(programming, bank, file);
    };
    switch (export_kind) {
    case ExportKind::current_bank: export_banks(channel_header, export_bank_csv, cur_bank, cur_bank); break;
    case ExportKind::all_banks: export_banks(channel_header, export_bank_csv, 0, numbanks - 1); break;
    case ExportKind::search_ranges: export_search_csv(programming, file); break;
    case ExportKind::current_talkgroups:
        export_banks(talkgroup_header, export_tg_csv, cur_bank, cur_bank);
        break;
    case ExportKind::all_talkgroups: export_banks(talkgroup_header, export_tg_csv, 0, numbanks - 1); break;
    }
    return file;
}

bool export_csv(const Programming& programming, ExportKind export_kind, int cur_bank, FileDialogs& dialogs,
                Messages& messages)
{
    const auto path = ask_export_file(dialogs, messages);
    // Cancelling gives the same false as a failed write, but no message from here.
    if (!path)
        return false;
    const CsvFile file = csv_file(programming, export_kind, cur_bank);
    if (const Status written = write_lines(*path, file.lines); !written) {
        messages.tell(problem_text("Problem in export routine 1.", written.error()));
        return false;
    }
    // The file is already written at this point, so these messages do not change the result.
    for (const QString& problem : file.problems)
        messages.tell(problem);
    return true;
}

} // namespace qav
