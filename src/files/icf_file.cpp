/*
 * Turns the fixed-column hexadecimal lines of an ICF file into banks that can be listed and
 * copied. Loading drops the header, collects the data lines, checks them and hands each bank's
 * share to the decoder, which reads every field from its own columns. Fields that cannot be
 * decoded come out empty instead of stopping the import. Each bank keeps its decoded channels
 * until its copy function is called.
 */
#include "files/icf_file.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <algorithm>

namespace qav {
namespace {

constexpr int header_lines = 2;
constexpr int channel_lines = icf_banks * chans_per_bank;
constexpr int data_lines = channel_lines + 1; // the last must be there, but is not used
// The tag ends here: 26 + 2 * 6 = 38. A line of this length therefore has every column that is
// read.
constexpr int shortest_line = 38;
constexpr int longest_line = 40;

// Places in a line, which begins with an address and a byte count.
constexpr int frequency_at = 6;
constexpr int frequency_digits = 8;
constexpr int mode_at = 22;
constexpr int step_at = 25;
constexpr int tag_at = 26;
constexpr int tag_bytes = 6;

/// By the digit for 100 Hz: what the 6.25 kHz raster adds to it.
constexpr const char* further_decimals[] = {"00", "25", "50", "75", "", "", "25", "50", "75", ""};
/// By the record's step digit. The scanner lacks some of the radio's steps.
constexpr const char* step_codes[] = {"0", "0", "2", "3", "0", "2", "4", "2", "5", "6"};

// The byte counts 9 kHz steps up from 495 kHz: "05" is 495 + 45 = 540 kHz, written as "0.54000".
QString broadcast_frequency(QStringView raster_index)
{
    const auto index = hex_byte(raster_index);
    if (!index)
        return {};
    const int khz = 495 + 9 * *index;
    return QString("%1.%2").arg(khz / 1000).arg(zero_padded(khz % 1000, 3) + "00");
}

// Expects eight digits: flags with the GHz, three for MHz, four decimals. "01543412" gives "
// 0154.341250", as the last digit, 2, adds "50".
QString decode_frequency(QStringView digits, bool with_9khz)
{
    // An F in the third place marks a raster index in the first two. FFF at the start is an empty
    // channel instead. Without `with_9khz` the F fails the digit test below, which leaves the
    // channel empty.
    if (with_9khz && digits[2] == u'F' && !digits.startsWith(u"FFF"))
        return broadcast_frequency(digits.first(2));
    if (!is_digits(digits.sliced(1)))
        return {};
    // The remainder drops the flags: 5 % 4 = 1 GHz. A first digit from A to F counts as 0 GHz.
    const int gigahertz = is_digit(digits[0]) ? digits[0].digitValue() % 4 : 0; // the high bits are flags
    return QString(" %1%2.%3%4")
        .arg(QString::number(gigahertz), digits.sliced(1, 3), digits.sliced(4),
             QLatin1String(further_decimals[digits.back().digitValue()]));
}

// The upper two bits hold the mode: 9 / 4 = 2. From C on they would give 3, which has no code
// here.
QString decode_mode(QChar digit)
{
    const auto value = hex_digit(digit);
    return value && *value < 0xC ? QString::number(*value / 4) : QString();
}

// Needs twelve characters. FF and pairs that are not hexadecimal become blanks, so the characters
// after them keep their places.
QString decode_tag(QStringView pairs)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < tag_bytes; ++i) {
        const int byte = hex_byte(pairs.sliced(2 * i, 2)).value_or(0xFF);
        bytes += byte == 0xFF ? ' ' : char(byte);
    }
    return storable(from_windows_1252(bytes));
}

void copy_channel(const IcfChannel& from, Channel& to)
{
    to[Field::frequency] = from.frequency;
    to[Field::tag] = from.tag;
    to[Field::mode] = from.mode;
    // A record without a step leaves the target's step alone, whereas an empty frequency, tag or
    // mode does overwrite.
    if (!from.step.isEmpty())
        to[Field::step] = from.step;
}

ImportedBank decode_bank(const QStringList& lines, bool with_9khz)
{
    ImportedBank bank;
    Table<IcfChannel, chans_per_bank> channels;
    for (int i = 0; i < chans_per_bank; ++i) {
        channels[i] = decode_icf(lines[i], with_9khz);
        bank.listing << channels[i].frequency;
    }
    // Captures the channels by value, since the local table is gone when the copy is made. The
    // table counts from 0, a bank's channels from 1.
    bank.copy_to = [channels](Programming& programming, int target) {
        for (int i = 0; i < chans_per_bank; ++i)
            copy_channel(channels[i], programming.channels[target][i + 1]);
    };
    return bank;
}

bool has_record_length(const QString& line)
{
    return line.size() >= shortest_line && line.size() <= longest_line;
}

// The address and byte count are not looked at, nor is anything after the tag.
bool holds_record(const QString& line)
{
    return line.size() >= shortest_line &&
           std::all_of(line.begin() + frequency_at, line.begin() + shortest_line,
                       [](QChar c) { return hex_digit(c).has_value(); });
}

} // namespace

std::optional<int> hex_digit(QChar digit)
{
    const qsizetype value = QStringView(u"0123456789ABCDEF").indexOf(digit);
    if (value < 0)
        return std::nullopt;
    return int(value);
}

std::optional<int> hex_byte(QStringView pair)
{
    if (pair.size() != 2)
        return std::nullopt;
    const auto high = hex_digit(pair[0]);
    const auto low = hex_digit(pair[1]);
    if (!high || !low)
        return std::nullopt;
    return *high * 16 + *low;
}

// The length test must come first, because the slices below rely on the full columns. A step digit
// from A to F gives no step.
IcfChannel decode_icf(QStringView line, bool with_9khz)
{
    if (line.size() < shortest_line)
        return {.tag = QString(tag_bytes, u' ')};
    return {.frequency = decode_frequency(line.sliced(frequency_at, frequency_digits), with_9khz),
            .mode = decode_mode(line[mode_at]),
            .step = is_digit(line[step_at]) ? step_codes[line[step_at].digitValue()] : "",
            .tag = decode_tag(line.sliced(tag_at))};
}

ImportedBanks load_icf_file(const QString& path, bool with_9khz)
{
    const auto text = read_text_file(path);
    if (!text)
        return {.problem = unreadable(text.error())};
    TextReader reader(*text);
    QStringList lines;
    for (int i = 0; i < header_lines + data_lines; ++i) {
        const auto line = reader.field();
        if (!line)
            return {.problem = not_a_valid_file};
        if (i >= header_lines)
            lines << *line;
    }

    ImportedBanks file;
    // A wrong length is reported but does not end the import. The number quoted counts from 0 at
    // the first data line, after the header.
    if (const auto bad = std::ranges::find_if_not(lines, has_record_length); bad != lines.end())
        file.problem = QString("Problem in datafile line: %1").arg(bad - lines.begin());
    // One proper record is enough to go on.
    if (std::ranges::none_of(lines, holds_record)) // some other kind of file, which could only wipe banks
        return {.problem = file.problem.isEmpty() ? not_a_valid_file : file.problem};
    // Stops at `channel_lines`, so the extra last line is never decoded.
    for (int first = 0; first < channel_lines; first += chans_per_bank)
        file.banks.push_back(decode_bank(lines.sliced(first, chans_per_bank), with_9khz));
    return file;
}

} // namespace qav
