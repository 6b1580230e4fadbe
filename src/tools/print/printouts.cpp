/*
 * Builds printed pages as lines of text in columns, without drawing anything. A job starts with a
 * choice, which is turned into one page for each table asked for. Each page takes its title block
 * from a shared helper, and its rows come from functions that list a record's texts in the order
 * of the page's columns, so texts and columns must be changed together. The programming is only
 * read, and the finished pages hold their own texts.
 */
#include "tools/print/printouts.h"

#include "platform/numbers.h"
#include "tables/codes.h"

#include <QLocale>

namespace qav::print {
namespace {

constexpr auto notice = "Printed with Qavmatic";
constexpr int rows_per_group = 10;

/// A table's columns: where each starts, and its heading.
using Columns = Line;

Line text_line(const QString& text)
{
    return {{1, text}};
}

/// The texts, each under its heading.
Line row(Columns columns, const QStringList& texts)
{
    // The columns came in as a copy, so the headings can be overwritten while the starting columns
    // stay. There must be a text for every column; surplus ones are ignored.
    for (int index = 0; Cell & cell : columns)
        cell.text = texts.at(index++);
    return columns;
}

QString label(int number)
{
    return QString("%1: ").arg(number);
}

/// A numbered row, which is empty unless its first text is a frequency.
Line entry(const Columns& columns, int number, const QStringList& texts)
{
    // An unused row keeps its number but drops its other fields; "Empty" stands at column 8
    // whatever the page's headings are.
    if (leading_number(texts.first()) <= 0)
        return {{1, label(number)}, {8, "Empty"}};
    return row(columns, QStringList(label(number)) + texts);
}

// From the top: title and date, a blank line, the identification, another blank line and the
// headings.
std::vector<Line> head(const Source& source, const QStringList& identification, const Columns& columns)
{
    const QString date = QLocale::system().toString(source.date, QLocale::ShortFormat);
    std::vector<Line> lines = {text_line("Qavmatic for Uniden BC898T - " + date), {}};
    for (const QString& text : identification)
        lines.push_back(text_line(text));
    lines.insert(lines.end(), {{}, columns});
    return lines;
}

QString file_line(const Source& source)
{
    return "Filename: " + source.file_name;
}

QStringList bank_lines(const Source& source, int bank)
{
    QStringList lines = {"Bankname: " + source.programming.bank_names[bank], file_line(source)};
    // Banks are shown counted from 1, so bank 0 is "Bank: 1". The dummy bank gets no number here;
    // print_bank puts a line of its own in front.
    if (bank < numbanks)
        lines.prepend(QString("Bank: %1").arg(bank + 1));
    return lines;
}

// Eleven texts for the twelve columns of print_bank, whose first column takes the label that entry
// puts in front.
QStringList channel_texts(const Channel& channel)
{
    const QString tone = tone_text(channel[Field::tone]);
    const QString step = step_text(channel[Field::step]);
    return {channel[Field::frequency],
            channel[Field::tag],
            on_off_text(channel[Field::trunk]),
            delay_text(channel[Field::delay]),
            on_off_text(channel[Field::line_out]),
            on_off_text(channel[Field::beep_alert]),
            tone.isEmpty() ? "--" : tone,
            on_off_text(channel[Field::lockout]),
            on_off_text(channel[Field::attenuator]),
            mode_text(channel[Field::mode]),
            step == "100.0" ? "100" : step};
}

/// A row of this list uses a channel's fields in its own way.
QStringList bandplan_texts(const Channel& band)
{
    constexpr const char* band_modes[] = {"FM", "WFM", "AM"};
    constexpr const char* band_steps[] = {"5.0",  "6.25", "10.0", "12.5", "15.0",
                                          "20.0", "25.0", "30.0", "50.0", "100.0"};
    constexpr const char* duplex[] = {"Off", "", "Dup-", "Dup+"};
    // The fields are picked by number because their names describe a channel, not a band.
    return {band[Field(1)],
            listed_text(band_modes, band[Field(2)]),
            listed_text(band_steps, band[Field(3)]),
            listed_text(duplex, band[Field(4)]),
            band[Field(5)],
            band[Field(9)]};
}

QStringList range_texts(const SearchRange& range)
{
    // A step of "0" is shown as "--" without looking it up among the search steps.
    const QString step = range.step == "0" ? "--" : listed_text(search_steps, range.step);
    return {range.start, range.end, listed_text(search_modes, range.mode), step, range.tag};
}

/// Of entry 1..10 of list 0..9.
QStringList talkgroup_texts(const Talkgroups& talkgroups, int list, int number)
{
    // Entries are numbered through the whole bank: with ten to a list, entry 3 of list 2 is number
    // 23, and its label is "3-3: ".
    const Talkgroup& talkgroup = talkgroups[talkgroup_row(list * slots_per_list + number)];
    return {QString("%1-").arg(list + 1) + label(number), talkgroup.id, talkgroup.tag};
}

} // namespace

// The page number and total are only printed, so the caller has to count.
Page print_bank(const Source& source, int bank, int page_number, int print_page_total)
{
    const Columns columns = {{1, ""},       {7, "Frequency"}, {21, "Tag"},   {52, "Trunk"},
                             {60, "Delay"}, {70, "Record"},   {79, "Beep"},  {88, "PL/DPL"},
                             {97, "L.out"}, {105, "ATT"},     {111, "Mode"}, {118, "Step"}};
    QStringList identification = bank_lines(source, bank);
    if (bank == dummy_bank)
        identification.prepend("Bank: Dummy");

    Page page;
    page.left_margin = 1000;
    page.rule_inset = 2000;
    page.problem = QString("Problem in printerroutine bank: %1").arg(bank);
    page.head = head(source, identification, columns);
    for (int channel = 1; channel <= chans_per_bank; ++channel) {
        const int number = channel_number(bank, channel);
        page.rows.push_back(entry(columns, number, channel_texts(source.programming.channel(number))));
        if (channel % rows_per_group == 0)
            page.rows.emplace_back();
    }
    page.footer = text_line(notice + QString("   ---   Page %1 / %2").arg(page_number).arg(print_page_total));
    return page;
}

Page print_bandplan(const Source& source)
{
    const Columns columns = {{1, ""},        {6, "Frequency"}, {22, "Mode"},    {32, "Step"},
                             {41, "Duplex"}, {51, "Offset"},   {63, "Comments"}};
    Page page;
    page.left_margin = 500;
    page.problem = "Problem in printerroutine bp";
    page.head = head(source, {"Bandplan"}, columns);
    // Bands are counted from 0 and read straight from the rows of the dummy bank, so row 0 is used
    // here too.
    for (int band = 0; band < chans_per_bank; ++band) {
        page.rows.push_back(
            entry(columns, band, bandplan_texts(source.programming.channels[dummy_bank][band])));
        if ((band + 1) % rows_per_group == 0)
            page.rows.emplace_back();
    }
    // The footer was left without cells, so nothing is painted at the foot of this page.
    return page;
}

Page print_search(const Source& source)
{
    const Columns columns = {{1, ""},      {6, "Start"}, {22, "End"},
                             {38, "Mode"}, {48, "Step"}, {60, "Comments"}};
    Page page;
    page.left_margin = 800;
    page.rule_inset = 2000;
    page.problem = "Problem in search printerroutine";
    page.head = head(source, {"Search / Edge data.", file_line(source)}, columns);
    for (int number = 1; const SearchRange& range : source.programming.search_ranges)
        page.rows.push_back(entry(columns, number++, range_texts(range)));
    page.footer = text_line(notice);
    return page;
}

Page print_tg_bank(const Source& source, int bank)
{
    constexpr int right_half = 60;
    const Columns columns = {{1, ""}, {8, "ID"}, {22, "Tag"}, {right_half, ""}, {68, "ID"}, {82, "Tag"}};
    const auto& names = source.programming.scanlist_names[bank];
    const Talkgroups& talkgroups = source.programming.tg_table[bank];

    Page page;
    page.left_margin = 1000;
    page.rule_inset = 1500;
    page.problem = QString("Problem in printerroutine trunk: %1").arg(bank);
    page.head = head(source, bank_lines(source, bank), columns);
    // With ten lists, list 0 stands beside list 5 and list 4 beside list 9. The number of lists
    // must be even, or the middle one would appear on both sides.
    for (int left = 0, right = lists_per_bank / 2; right < lists_per_bank; ++left, ++right) {
        page.rows.push_back({{1, names[left]}, {right_half, names[right]}});
        // These rows do not go through entry, so slots without a talkgroup keep their numbered
        // line.
        for (int number = 1; number <= slots_per_list; ++number)
            page.rows.push_back(row(columns, talkgroup_texts(talkgroups, left, number) +
                                                 talkgroup_texts(talkgroups, right, number)));
        page.rows.emplace_back();
    }
    // Added as a row, the notice comes below the lists and not at the fixed height of a footer.
    page.rows.insert(page.rows.end(), {{}, text_line(notice)});
    return page;
}

// Hidden banks other than the two named here fall to active_bank, for which pages_for then gives
// no page.
Choice choice_for(int cur_bank)
{
    switch (cur_bank) {
    case edge_bank: return Choice::search_ranges;
    case bandplan_bank: return Choice::bandplan;
    default: return Choice::active_bank;
    }
}

std::vector<Page> pages_for(Choice choice, const Source& source, int cur_bank)
{
    std::vector<Page> pages;
    switch (choice) {
    case Choice::all_talkgroups:
        // Only the user banks; the dummy bank's lists are reached through bank_talkgroups while
        // that bank is shown.
        for (int bank = 0; bank < numbanks; ++bank)
            pages.push_back(print_tg_bank(source, bank));
        break;
    case Choice::bank_talkgroups:
        if (cur_bank <= dummy_bank)
            pages.push_back(print_tg_bank(source, cur_bank));
        break;
    case Choice::all_banks:
        // The dummy bank is included, so ten user banks make eleven pages, numbered 1 to 11.
        for (int bank = 0; bank <= dummy_bank; ++bank)
            pages.push_back(print_bank(source, bank, bank + 1, dummy_bank + 1));
        break;
    case Choice::active_bank:
        if (cur_bank <= dummy_bank)
            pages.push_back(print_bank(source, cur_bank, 1, 1));
        break;
    case Choice::search_ranges: pages.push_back(print_search(source)); break;
    case Choice::bandplan: pages.push_back(print_bandplan(source)); break;
    }
    return pages;
}

} // namespace qav::print
