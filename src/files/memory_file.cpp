#include "files/memory_file.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <limits>
#include <ranges>
#include <span>

namespace qav {
namespace {

constexpr auto version_1 = "QAV250 MEM V1.00";
constexpr auto version_2 = "QAV250 MEM V1.01";

constexpr int edge_lines = 10;
constexpr int edge_fields = 5;
constexpr int saved_trunk_settings = 10;
constexpr int unused_range_fields = 5;

constexpr std::array talkgroup_fields = {&Talkgroup::id, &Talkgroup::tag, &Talkgroup::record,
                                         &Talkgroup::beep_alert, &Talkgroup::spare};
constexpr std::array talkgroup_lengths = {talkgroup_id_length, tag_length, code_length, code_length,
                                          code_length};
constexpr std::array range_fields = {&SearchRange::start, &SearchRange::end, &SearchRange::mode,
                                     &SearchRange::step, &SearchRange::tag};
constexpr std::array range_lengths = {frequency_length, frequency_length, code_length, code_length,
                                      tag_length};
/// A trunk configuration holds base frequencies, steps, offsets and fleet-map codes.
constexpr int config_length = frequency_length;

class Writer {
public:
    explicit Writer(const Programming& programming) : p_(programming) {}

    QStringList write(bool with_bank_names)
    {
        lines_ << QString(version_2) + " - Qavmatic memory file. Please do not edit it by hand.";
        channels();
        lines_ << " ";
        for (int bank = 0; bank < p_.bank_names.size(); ++bank)
            plain_line("#$BT", bank, with_bank_names ? p_.bank_names[bank] : "None");
        for (int index = 0; index < edge_lines; ++index)
            channel_line(heading("SR", index), p_.channels[edge_bank][index], Field(edge_fields));
        talkgroups();
        trunk_banks();
        search_ranges();
        list_line("#$LKM", p_.scan_banks_on);
        list_line("#$LKS", p_.search_banks_on);
        list_line("FIPS", p_.fips_codes);
        for (int bank = 0; bank < numbanks; ++bank)
            plain_line("PRCH", bank, QString::number(p_.prio_channels[bank]));
        return lines_;
    }

private:
    void channels()
    {
        for (int bank = 0; bank < numbanks; ++bank)
            for (int index = 1; index <= file_chans_per_bank; ++index)
                channel_line(QString::number(bank * file_chans_per_bank + index), p_.channels[bank][index],
                             Field::comment);
    }

    void talkgroups()
    {
        for (int bank = 0; bank < numbanks; ++bank) {
            for (int row = 0; row < talkgroups_per_bank; ++row) {
                lines_ << heading("TD", bank * talkgroups_per_bank + row);
                for (const auto field : talkgroup_fields)
                    add(p_.tg_table[bank][row].*field);
            }
        }
    }

    void trunk_banks()
    {
        for (int bank = 0; bank < numbanks; ++bank)
            list_line(heading("TID", bank), std::span(p_.scanlist_names[bank].begin(), lists_per_bank));
        for (int bank = 0; bank < numbanks; ++bank)
            list_line(heading("TSI", bank), std::span(p_.trunk_settings[bank].begin(), saved_trunk_settings));
        for (int bank = 0; bank < numbanks; ++bank)
            plain_line("#$TT", bank, p_.trunk_types[bank]);
        for (int bank = 0; bank < numbanks; ++bank)
            for (const TrunkConfigRow& row : p_.trunk_config[bank])
                list_line("#$TBS" + QString::number(bank), row);
    }

    void search_ranges()
    {
        for (int index = 0; index < p_.search_ranges.size(); ++index) {
            lines_ << "#$SD" + QString::number(index);
            for (const auto field : range_fields)
                add(p_.search_ranges[index].*field);
            for (int unused = 0; unused < unused_range_fields; ++unused)
                add(QString());
        }
    }

    static QString heading(const char* tag, int number) { return tag + QString::number(number) + u' '; }

    void plain_line(const char* tag, int number, const QString& text)
    {
        lines_ << heading(tag, number) + controls_to_blanks(text);
    }

    void channel_line(const QString& heading, const Channel& channel, Field last)
    {
        lines_ << heading;
        for (int field = int(Field::frequency); field <= int(last); ++field)
            add(channel[Field(field)]);
    }

    void list_line(const QString& heading, const auto& values)
    {
        lines_ << heading;
        for (const auto& value : values)
            add(value);
    }

    void add(const QString& value) { lines_.last().append(u",\"").append(storable(value)).append(u'"'); }
    void add(int value) { add(QString::number(value)); }

    const Programming& p_;
    QStringList lines_;
};

/// All in which our files and those of the 780 series, in their several versions, differ.
struct Layout {
    MemSection last_section = MemSection::prio_channels;
    bool series_780 = false;
    bool has_comments = true;
    int trunk_config_values = TrunkConfigRow::size();
};

using LayoutOf = Result<Layout, MemFileError> (*)(const QString& header);

Result<Layout, MemFileError> own_layout(const QString& header)
{
    if (header.contains(version_2))
        return Layout();
    if (header.contains(version_1))
        return Layout{MemSection::active_banks};
    return MemFileError{.refusal = "File is not QAV250 compatible."};
}

Result<Layout, MemFileError> series_780_layout(const QString& header)
{
    // By the last digit of "V1.00" to "V1.07".
    constexpr std::array last_sections = {MemSection::channels,      MemSection::bank_names,
                                          MemSection::bank_names,    MemSection::scanlist_names,
                                          MemSection::trunk_config,  MemSection::trunk_config,
                                          MemSection::search_ranges, MemSection::active_banks};
    if (!header.contains("780"))
        return MemFileError{.refusal = "This is not an QAV780 file! For QAV250 mem files select FILE _ OPEN"};
    for (int version = last_sections.size() - 1; version >= 0; --version)
        if (header.contains("V1.0" + QString::number(version)))
            return Layout{.last_section = last_sections[version],
                          .series_780 = true,
                          .has_comments = version >= 7,
                          .trunk_config_values = version >= 5 ? TrunkConfigRow::size() : 3};
    return MemFileError{.refusal = "File is not compatible."};
}

/// Each section's function gives false at the first value that is missing or too large.
class Reader {
    static constexpr qsizetype whole = std::numeric_limits<qsizetype>::max();

public:
    Reader(QString text, Programming& programming) : text_(std::move(text)), p_(programming) {}

    MemFileStatus read(LayoutOf layout_of)
    {
        QString header;
        if (!value(header))
            return at_;
        const auto layout = layout_of(header);
        if (!layout)
            return layout.error();
        layout_ = *layout;

        constexpr std::pair<MemSection, bool (Reader::*)()> sections[] = {
            {MemSection::channels, &Reader::channels},
            {MemSection::bank_names, &Reader::bank_names},
            {MemSection::edge_data, &Reader::edge_data},
            {MemSection::talkgroups, &Reader::talkgroups},
            {MemSection::scanlist_names, &Reader::scanlist_names},
            {MemSection::trunk_settings, &Reader::trunk_settings},
            {MemSection::trunk_types, &Reader::trunk_types},
            {MemSection::trunk_config, &Reader::trunk_config},
            {MemSection::search_ranges, &Reader::search_ranges},
            {MemSection::active_banks, &Reader::active_banks},
            {MemSection::fips_codes, &Reader::fips_codes},
            {MemSection::prio_channels, &Reader::prio_channels},
        };
        for (const auto& [section, read_section] : sections) {
            at_.section = section;
            if (section <= layout_.last_section && !(this->*read_section)())
                return at_;
        }
        return layout_.last_section;
    }

private:
    bool channels()
    {
        for (int bank = 0; bank <= edge_bank; ++bank)
            std::fill_n(p_.channels[bank].begin(), file_chans_per_bank + 1, Channel::blank("0"));
        if (layout_.series_780) // also where the file brings none
            p_.search_ranges.fill({});
        return each(at_.bank, 0, numbanks, [&](int bank) {
            return each(
                at_.line, 1, layout_.series_780 ? chans_per_bank : file_chans_per_bank, [&](int index) {
                    Channel& channel = p_.channels[bank][index];
                    return each(at_.field, 0, int(Field::comment),
                                [&](int f) { return value(channel[Field(f)], field_length(Field(f))); }) &&
                           (!layout_.has_comments || value(channel[Field::comment], comment_length));
                });
        });
    }

    bool bank_names()
    {
        constexpr int longest_heading = 7;
        return skip() && each_line(p_.bank_names.size(), longest_heading + tag_length,
                                   [&](int bank, const QString& line) {
                                       const int heading = bank < 10 ? 6 : 7;
                                       if (line.contains("#$BT") && line.size() >= heading)
                                           p_.bank_names[bank] = line.sliced(heading).left(tag_length);
                                   });
    }

    bool edge_data()
    {
        return each_line(edge_lines, 0, [](int, const QString&) {});
    }

    bool talkgroups()
    {
        return each(at_.bank, 0, numbanks, [&](int bank) {
            return each(at_.line, 0, talkgroups_per_bank, [&](int row) {
                Talkgroup& talkgroup = p_.tg_table[bank][row];
                return skip() && each(at_.field, 0, talkgroup_fields.size(), [&](int field) {
                           return value(talkgroup.*talkgroup_fields[field], talkgroup_lengths[field]);
                       });
            });
        });
    }

    bool scanlist_names() { return list_for_each_bank(p_.scanlist_names, lists_per_bank, tag_length); }
    bool trunk_settings() { return list_for_each_bank(p_.trunk_settings, saved_trunk_settings, code_length); }

    bool list_for_each_bank(auto& table, int count, int longest)
    {
        return each(at_.bank, 0, numbanks, [&](int bank) {
            return skip() &&
                   each(at_.field, 0, count, [&](int i) { return value(table[bank].begin()[i], longest); });
        });
    }

    bool trunk_types()
    {
        constexpr int heading_and_code = 8; // "#$TT0 10"
        return each_line(numbanks, heading_and_code, [&](int bank, const QString& line) {
            if (line.contains("#$TT"))
                p_.trunk_types[bank] =
                    layout_.series_780 ? line.mid(6, 1) : number_text(leading_number(line.mid(6, 2)));
        });
    }

    bool trunk_config()
    {
        return each(at_.line, 0, numbanks, [&](int bank) {
            return each(at_.field, 0, TrunkConfig::size(), [&](int row) {
                return list(std::span(p_.trunk_config[bank][row].begin(), layout_.trunk_config_values),
                            config_length);
            });
        });
    }

    bool search_ranges()
    {
        return each(at_.line, 0, p_.search_ranges.size(), [&](int index) {
            SearchRange& range = p_.search_ranges[index];
            return skip() &&
                   std::ranges::all_of(
                       std::views::iota(0, int(range_fields.size())),
                       [&](int field) { return value(range.*range_fields[field], range_lengths[field]); }) &&
                   skip(unused_range_fields);
        });
    }

    bool active_banks() { return list(p_.scan_banks_on) && list(p_.search_banks_on); }

    bool fips_codes()
    {
        return skip() && each(at_.line, 0, p_.fips_codes.size(),
                              [&](int i) { return value(p_.fips_codes[i], fips_code_length); });
    }

    bool prio_channels()
    {
        return each(at_.line, 0, numbanks, [&](int bank) {
            QString line;
            if (!value(line))
                return false;
            const qsizetype mark = line.indexOf(u'H' + QString::number(bank));
            return mark < 0 || convert(line.sliced(mark + 2), p_.prio_channels[bank]);
        });
    }

    /// A loop on one of the counters that the error message quotes.
    static bool each(std::optional<int>& counter, int first, int count, const auto& step)
    {
        for (counter = first; *counter < first + count; ++*counter)
            if (!step(*counter))
                return false;
        return true;
    }

    /// Of each line only the first `longest` characters.
    bool each_line(int count, qsizetype longest, const auto& use)
    {
        return each(at_.line, 0, count, [&](int index) {
            const auto line = text_.line(longest);
            if (line)
                use(index, *line);
            return line || fail(ErrorNumber::past_end);
        });
    }

    /// A heading, then a value for each item.
    bool list(auto&& items, qsizetype longest = whole)
    {
        return skip() && std::ranges::all_of(items, [&](auto& item) { return value(item, longest); });
    }

    bool skip(int count = 1)
    {
        for (QString dropped; count > 0; --count)
            if (!value(dropped, 0))
                return false;
        return true;
    }

    /// Of a text only the first `longest` characters, so that a huge value costs no more than its field.
    bool value(QString& into, qsizetype longest = whole)
    {
        auto field = text_.field(longest);
        if (!field)
            return fail(ErrorNumber::past_end);
        into = std::move(*field);
        return true;
    }

    bool value(int& into, qsizetype = whole)
    {
        QString text;
        return value(text) && convert(text, into);
    }

    bool convert(QString text, int& into)
    {
        const auto number = leading_int16(text.remove(u' '));
        if (!number)
            return fail(ErrorNumber::overflow);
        into = *number;
        return true;
    }

    bool fail(ErrorNumber number)
    {
        at_.number = number;
        return false;
    }

    TextReader text_;
    Programming& p_;
    Layout layout_;
    MemFileError at_;
};

MemFileStatus read_sections(const QString& path, LayoutOf layout_of, Programming& programming)
{
    const auto text = read_text_file(path);
    if (!text && is_too_large(text.error()))
        return MemFileError{.refusal = text.error().text, .too_large = true};
    if (!text)
        return MemFileError{.number = text.error().number};
    return Reader(*text, programming).read(layout_of);
}

} // namespace

QString MemFileError::message() const
{
    if (!number)
        return refusal;
    const auto shown = [](std::optional<int> counter) {
        return counter ? QString::number(*counter) : QString();
    };
    return QString("Not a valid file! Line: %1 / %2 / %3 Error: %4")
        .arg(shown(bank), shown(line), shown(field), QString::number(int(*number)));
}

MemFileStatus read_memfile(const QString& path, Programming& programming)
{
    return read_sections(path, own_layout, programming);
}

MemFileStatus read_780_memfile(const QString& path, Programming& programming)
{
    return read_sections(path, series_780_layout, programming);
}

QStringList memfile_lines(const Programming& programming, bool with_bank_names)
{
    return Writer(programming).write(with_bank_names);
}

Status save_memfile(const QString& path, const Programming& programming, bool with_bank_names)
{
    return write_lines(path, memfile_lines(programming, with_bank_names));
}

} // namespace qav
