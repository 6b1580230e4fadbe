/*
 * Moves channel defaults, bank names, trunk types, the custom band plan and search presets between
 * small text files and memory. An entry has no key: its position in the file tells what it is, so
 * a reader and its writer must keep the same order and count. The band plan and the search presets
 * are only read here.
 */
#include "startup/data_files.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "tables/bandplans.h"

#include <QFileInfo>

namespace qav {
namespace {

constexpr auto defdata_file = "defdata.ini";
constexpr auto names_file = "names.dat";
constexpr auto types_file = "TTYPE.dat";

constexpr int bandplan_rows = 50;
constexpr int search_header_lines = 3;
constexpr int most_search_presets = 200;

Status write_first(const QString& path, const auto& texts, int count)
{
    QStringList lines;
    // An entry's index is its line number, so a line break inside one would shift all that follow;
    // hence the blanking of control characters.
    for (int index = 0; index < count; ++index)
        lines << controls_to_blanks(texts[index]);
    return write_lines(path, lines);
}

/// "FR146 MD3 ST8"
void read_bandplan_row(const QString& line, Channel& row)
{
    // In "FR146 MD3 ST8" the marks stand at 0, 6 and 10. A line without all three leaves the row
    // untouched.
    const qsizetype start = line.indexOf("FR");
    const qsizetype mode = line.indexOf("MD");
    const qsizetype step = line.indexOf("ST");
    if (start < 0 || mode < 0 || step < 0)
        return;
    // The 3 covers the letters FR and the blank before MD: 6 - 0 - 3 takes the three characters
    // "146". Below 3 the length would be negative, and mid() would then take the rest of the line.
    if (mode - start >= 3)
        row[bandplan_start] = line.mid(start + 2, std::min<qsizetype>(mode - start - 3, frequency_length));
    row[bandplan_mode] = line.mid(mode + 2, 1);
    row[bandplan_step_code] = line.mid(step + 2, 1);
}

QString preset_mode(const QString& text)
{
    for (const char* mode : {"WFM", "AM", "NFM"})
        if (text.contains(mode, Qt::CaseInsensitive))
            return mode;
    // Empty text and text that names none of the three modes both end here.
    return "FM";
}

QString preset_step(const QString& text)
{
    // A step, and the characters that stand for it in a text that is no plain number.
    constexpr std::pair<const char*, const char*> steps[] = {
        {"50", "50"}, {"100", "100"}, {"7.5", "7."}, {"12.5", "2."}, {"10", "10"}, {"25", "25"}, {"5", ""}};
    for (const auto& [step, mark] : steps)
        if (to_hertz(text) == to_hertz(QString(step)))
            return step;
    // The first mark in table order wins, so "100" must stand before "10", which it contains. The
    // empty mark of "5" is found in any text, so it must stay last, and the search never runs off
    // the end.
    return std::ranges::find_if(steps, [&](const auto& step) { return text.contains(step.second); })->first;
}

} // namespace

void read_defdata(const ProgramFolder& folder, Settings& settings)
{
    const QString path = folder.file(defdata_file);
    // Without a file the defaults of the constructor stay; past this point all entries are
    // overwritten.
    if (!QFileInfo::exists(path))
        return;
    auto reader = TextReader::of_file(path);
    const auto read = [&](auto& entries, int highest) {
        for (int& entry : entries) {
            const int value = leading_int(reader.field().value_or(""));
            // A value outside the range counts as 0, so a 3 among the values, where 2 is the
            // highest, becomes 0.
            entry = value >= 0 && value <= highest ? value : 0;
        }
    };
    // All the switches come first in the file and all the values after them, as write_defdata()
    // lists them.
    read(settings.defdata_use, 1);
    read(settings.defdata_values, 2);
}

Status write_defdata(const ProgramFolder& folder, const Settings& settings)
{
    const auto listed = [](const auto& entries) { return QList<int>(entries.begin(), entries.end()); };
    return write_numbers(folder.file(defdata_file),
                         listed(settings.defdata_use) + listed(settings.defdata_values));
}

void read_names_dat(const ProgramFolder& folder, Programming& programming)
{
    auto reader = TextReader::of_file(folder.file(names_file));
    // The loop includes dummy_bank, which matches the dummy_bank + 1 lines that write_names_dat()
    // puts out.
    for (int bank = 0; bank <= dummy_bank; ++bank)
        if (auto name = reader.line(tag_length))
            programming.bank_names[bank] = name->replace(u',', u';');
}

Status write_names_dat(const ProgramFolder& folder, const Programming& programming)
{
    return write_first(folder.file(names_file), programming.bank_names, dummy_bank + 1);
}

void read_ttype_dat(const ProgramFolder& folder, Programming& programming)
{
    auto reader = TextReader::of_file(folder.file(types_file));
    // A negative type becomes "0"; other text is stored as it was read, not as a number.
    for (int bank = 0; bank < numbanks; ++bank)
        if (const auto type = reader.field(code_length))
            programming.trunk_types[bank] = leading_number(*type) < 0 ? "0" : *type;
}

Status write_ttype_dat(const ProgramFolder& folder, const Programming& programming)
{
    return write_first(folder.file(types_file), programming.trunk_types, numbanks);
}

void read_bandplan_dat(const ProgramFolder& folder, Programming& programming, Settings& settings,
                       Messages& messages)
{
    const QString path = folder.file("bandplan.dat");
    // The file matters to plan 2 alone, but if it is there, its rows are read under the other
    // plans too.
    if (settings.cfg_bandplan == 2 && !QFileInfo::exists(path)) {
        messages.tell("Custum Bandplan bandplan.dat not found in working directory!");
        settings.cfg_bandplan = 0;
    }
    auto reader = TextReader::of_file(path);
    for (int row = 0; row < bandplan_rows; ++row)
        if (const auto line = reader.line())
            read_bandplan_row(*line, programming.channels[bandplan_bank][row]);
}

std::vector<SearchPreset> read_search_txt(const ProgramFolder& folder)
{
    auto reader = TextReader::of_file(folder.file("SEARCH.TXT"));
    for (int line = 0; line < search_header_lines; ++line)
        reader.line();

    const auto next = [&] { return reader.field().value_or(""); };
    std::vector<SearchPreset> search_presets;
    // The limit counts rows read, not presets kept: a row without a start frequency uses up one of
    // the 200.
    for (int row = 0; row < most_search_presets && !reader.at_end(); ++row) {
        // The calls of next() rely on braces, which evaluate from left to right. As arguments in
        // parentheses they could run in another order and swap the fields.
        const SearchPreset preset{format_frequency(next()), format_frequency(next()), preset_mode(next()),
                                  preset_step(next()), reader.field(tag_length).value_or("")};
        if (to_hertz(preset.start) > 0)
            search_presets.push_back(preset);
    }
    return search_presets;
}

} // namespace qav
