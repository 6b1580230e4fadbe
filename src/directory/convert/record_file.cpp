/*
 * Builds the lines of one system's record file and writes them. Both line builders put a capacity
 * line and a count line first, then one record for each item. A record passes through fields_of,
 * which arranges its fields by the sub-model's layout, and then through line, which quotes them.
 * Building is separate from writing: write_record_file takes finished lines.
 */
#include "directory/convert/record_file.h"

#include "platform/text_file.h"

#include <QDir>

namespace qav::convert {
namespace {

/// What follows the tone in a frequency record, besides the empty fields.
enum class Modulation { none, automatic, mode_word };

struct Layout {
    int modelnumber2;
    int blanks_after_tag;  ///< in a talkgroup record
    int blanks_after_tone; ///< in a frequency record
    Modulation modulation;
};

constexpr Layout layouts[] = {
    {1230, 2, 4, Modulation::automatic},
    {1246, 2, 3, Modulation::automatic},
    {1396, 3, 7, Modulation::none},
    {1996, 6, 8, Modulation::mode_word},
};

constexpr int talkgroups_per_group = 250;
constexpr int spare_frequencies_per_group = 5;

const Layout* layout_of(int modelnumber2)
{
    // The iterators of an array are pointers, so a match can be returned as it is. It points into
    // a constant that outlives the call.
    const auto found = std::ranges::find(layouts, modelnumber2, &Layout::modelnumber2);
    return found == std::end(layouts) ? nullptr : found;
}

QStringList blanks(int count)
{
    return QStringList(count, QString());
}

/// The format has no escapes, so what would end a field or the line is dropped.
QString line(QString kind, const QStringList& fields)
{
    // Each field is a copy, so the removals leave the caller's list alone. Kind "CHN" with the
    // fields 1 and A gives CHN,"1","A".
    for (QString field : fields)
        kind += ",\"" + field.remove(u'"').remove(u'\r').remove(u'\n') + u'"';
    return kind;
}

QString group_line(const QString& letter, std::vector<int> counts, int extra)
{
    // Pads with zeros, or cuts, to 20 entries, so that the line has the same number of fields
    // however many groups are in use.
    counts.resize(groups_per_system);
    QStringList fields;
    for (const int count : counts)
        fields << QString::number(count + extra);
    return line(letter, fields);
}

QStringList fields_of(const TalkgroupRecord& record, const Layout* layout)
{
    // Without a layout the line is a bare "CHN".
    if (!layout)
        return {};
    return QStringList{record.id, record.tag} << blanks(layout->blanks_after_tag) << record.description;
}

QStringList fields_of(const FrequencyRecord& record, const Layout* layout)
{
    const QString label = record.tag + u'/' + record.name;
    // A single field, in which the label follows the frequency directly.
    if (!layout)
        return {record.frequency + label};

    // For sub-model 1246 the record has 11 fields: these four, three blanks, "Auto" twice and a
    // blank, then the label.
    QStringList fields{record.frequency, record.tag, "", record.tone};
    fields << blanks(layout->blanks_after_tone);
    if (layout->modulation == Modulation::automatic)
        fields << QStringList{"Auto", "Auto", ""};
    else if (layout->modulation == Modulation::mode_word)
        fields << record.mode;
    return fields << label;
}

template <class Record>
QStringList record_lines(int modelnumber2, const std::vector<Record>& records)
{
    QStringList lines;
    for (const Record& record : records)
        lines << line("CHN", fields_of(record, layout_of(modelnumber2)));
    return lines;
}

} // namespace

bool has_record_layout(int modelnumber2)
{
    return layout_of(modelnumber2) != nullptr;
}

QStringList trunk_file_lines(int modelnumber2, const std::vector<int>& counts,
                             const std::vector<TalkgroupRecord>& records)
{
    // The empty list of counts becomes 20 zeros, so each group gets a capacity of 250 whatever it
    // holds.
    return QStringList{group_line("T", {}, talkgroups_per_group), group_line("T", counts, 0)} +
           record_lines(modelnumber2, records);
}

QStringList conventional_file_lines(int modelnumber2, const std::vector<int>& counts,
                                    const std::vector<FrequencyRecord>& records)
{
    // Counts of 3 and 7 give capacities of 8 and 12, and of 5 for each of the 18 groups not in
    // use.
    return QStringList{group_line("C", counts, spare_frequencies_per_group), group_line("C", counts, 0)} +
           record_lines(modelnumber2, records);
}

Status write_record_file(const QString& folder, int slot, const QStringList& lines)
{
    // An empty name would mean the current directory, wherever that happens to be.
    if (folder.isEmpty())
        return Error{"No folder is set for the record file."};
    const QDir base(folder);
    base.mkdir("temp"); // if this fails, so does the write, which gives the reason
    return write_lines(base.filePath(QString("temp/temp%1.txt").arg(slot)), lines);
}

} // namespace qav::convert
