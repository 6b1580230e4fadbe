#include "files/memory_file.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"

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
constexpr std::array range_fields = {&SearchRange::start, &SearchRange::end, &SearchRange::mode,
                                     &SearchRange::step, &SearchRange::tag};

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

/// Each section's function gives false at the first value that is missing or too large.
class Reader {
public:
    Reader(QString text, Programming& programming) : text_(std::move(text)), p_(programming) {}

    MemFileStatus read()
    {
        QString version;
        if (!value(version))
            return at_;
        const bool is_version_2 = version.contains(version_2);
        if (!is_version_2 && !version.contains(version_1))
            return MemFileError();

        const bool complete = channels() && bank_names() && edge_data() && talkgroups() && trunk_lists() &&
                              trunk_types() && trunk_config() && search_ranges() && active_banks() &&
                              (!is_version_2 || (fips_codes() && prio_channels()));
        return complete ? MemFileStatus() : at_;
    }

private:
    bool channels()
    {
        at_.section = MemSection::channels;
        for (int bank = 0; bank <= edge_bank; ++bank)
            std::fill_n(p_.channels[bank].begin(), file_chans_per_bank + 1, Channel::blank("0"));
        return each(at_.bank, 0, numbanks,
                    [&](int bank) {
                        return each(at_.line, 1, file_chans_per_bank, [&](int index) {
                            Channel& channel = p_.channels[bank][index];
                            return each(at_.field, 0, int(Field::comment),
                                        [&](int f) { return value(channel[Field(f)]); }) &&
                                   value(channel[Field::comment]);
                        });
                    }) &&
               skip();
    }

    bool bank_names()
    {
        at_.section = MemSection::bank_names;
        return each_line(p_.bank_names.size(), [&](int bank, const QString& line) {
            const int heading = bank < 10 ? 6 : 7;
            if (line.contains("#$BT") && line.size() >= heading)
                p_.bank_names[bank] = line.sliced(heading);
        });
    }

    bool edge_data()
    {
        at_.section = MemSection::edge_data;
        return each_line(edge_lines, [](int, const QString&) {});
    }

    bool talkgroups()
    {
        at_.section = MemSection::talkgroups;
        return each(at_.bank, 0, numbanks, [&](int bank) {
            return each(at_.line, 0, talkgroups_per_bank, [&](int row) {
                Talkgroup& talkgroup = p_.tg_table[bank][row];
                return skip() && each(at_.field, 0, talkgroup_fields.size(),
                                      [&](int field) { return value(talkgroup.*talkgroup_fields[field]); });
            });
        });
    }

    bool trunk_lists()
    {
        const auto section = [&](MemSection which, auto& table, int count) {
            at_.section = which;
            return each(at_.bank, 0, numbanks, [&](int bank) {
                return skip() &&
                       each(at_.field, 0, count, [&](int i) { return value(table[bank].begin()[i]); });
            });
        };
        return section(MemSection::scanlist_names, p_.scanlist_names, lists_per_bank) &&
               section(MemSection::trunk_settings, p_.trunk_settings, saved_trunk_settings);
    }

    bool trunk_types()
    {
        at_.section = MemSection::trunk_types;
        return each_line(numbanks, [&](int bank, const QString& line) {
            if (line.contains("#$TT"))
                p_.trunk_types[bank] = number_text(leading_number(line.mid(6, 2)));
        });
    }

    bool trunk_config()
    {
        at_.section = MemSection::trunk_config;
        return each(at_.line, 0, numbanks, [&](int bank) {
            return each(at_.field, 0, TrunkConfig::size(),
                        [&](int row) { return list(p_.trunk_config[bank][row]); });
        });
    }

    bool search_ranges()
    {
        at_.section = MemSection::search_ranges;
        return each(at_.line, 0, p_.search_ranges.size(), [&](int index) {
            SearchRange& range = p_.search_ranges[index];
            return skip() &&
                   std::ranges::all_of(range_fields, [&](auto field) { return value(range.*field); }) &&
                   skip(unused_range_fields);
        });
    }

    bool active_banks()
    {
        at_.section = MemSection::active_banks;
        return list(p_.scan_banks_on) && list(p_.search_banks_on);
    }

    bool fips_codes()
    {
        at_.section = MemSection::fips_codes;
        return skip() &&
               each(at_.line, 0, p_.fips_codes.size(), [&](int i) { return value(p_.fips_codes[i]); });
    }

    bool prio_channels()
    {
        at_.section = MemSection::prio_channels;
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

    bool each_line(int count, const auto& use)
    {
        return each(at_.line, 0, count, [&](int index) {
            const auto line = text_.line();
            if (line)
                use(index, *line);
            return line || fail(ErrorNumber::past_end);
        });
    }

    /// A heading, then a value for each item.
    bool list(auto& items)
    {
        return skip() && std::ranges::all_of(items, [&](auto& item) { return value(item); });
    }

    bool skip(int count = 1)
    {
        for (QString dropped; count > 0; --count)
            if (!value(dropped))
                return false;
        return true;
    }

    bool value(QString& into)
    {
        auto field = text_.field();
        if (!field)
            return fail(ErrorNumber::past_end);
        into = std::move(*field);
        return true;
    }

    bool value(int& into)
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
    MemFileError at_;
};

} // namespace

QString MemFileError::message() const
{
    if (!number)
        return "File is not QAV250 compatible.";
    const auto shown = [](std::optional<int> counter) {
        return counter ? QString::number(*counter) : QString();
    };
    return QString("Not a valid file! Line: %1 / %2 / %3 Error: %4")
        .arg(shown(bank), shown(line), shown(field), QString::number(int(*number)));
}

MemFileStatus read_memfile(const QString& path, Programming& programming)
{
    const auto text = read_text_file(path);
    if (!text)
        return MemFileError{.number = text.error().number};
    return Reader(*text, programming).read();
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
