/*
 * Turns the text of scanner replies into the codes of the tables, and builds the queries for
 * base/offset rows and fleet blocks. Where a reply names its bank and position, the key searched
 * for holds both, so that the answer for another slot is not taken for this one; the control
 * channel and the switches are looked for anywhere in the text. An empty optional means that there
 * is no answer, which is not the same as an optional with an empty string in it.
 */
#include "link/trunk/replies.h"

#include "link/protocol.h"
#include "platform/text.h"
#include "tables/programming.h"

namespace qav {
namespace {

// Matched as beginnings, in this order. No entry begins another, so the order is free until one
// that does is added.
constexpr std::pair<const char*, TrunkType> type_texts[] = {
    {"E2-8", TrunkType::motorola_800},
    {"TYPE", TrunkType::motorola_type1},
    {"E2-9", TrunkType::motorola_900},
    {"E2-U", TrunkType::motorola_uhf},
    {"E2-V", TrunkType::motorola_vhf},
    {"EDCS W", TrunkType::edacs_wide},
    {"EDCS N", TrunkType::edacs_narrow},
    {"EDCS S", TrunkType::edacs_sct},
    {"LT", TrunkType::ltr},
    {"E2-CUS", TrunkType::motorola_rebanded},
    {"E1-CUS", TrunkType::motorola_type1_rebanded},
};

/// So many characters after the key and its blank, unless line noise is among them.
std::optional<QString> field_after(const QString& key, const QString& replies, int length)
{
    const auto text = text_after(key, replies);
    // mid() gives what there is if fewer characters follow, so the length is only an upper bound.
    if (!text || !is_plain_ascii(text->mid(1, length)))
        return std::nullopt;
    return without_trailing_blanks(text->mid(1, length));
}

bool has_digits(const QString& text, int count)
{
    return text.size() == count && is_digits(text);
}

} // namespace

std::optional<QString> parse_trunk_type(const QString& replies, int bank)
{
    const auto text = field_after(QString("TB ") + bank_letter(bank), replies, 16);
    for (const auto& [start, type] : type_texts)
        if (text && text->startsWith(start))
            return trunk_type_code(type);
    return text;
}

QString talkgroup_position(int bank, int row)
{
    // Row 14 has 14 / 10 = 1, the letter B, and 14 % 10 = 4.
    return QString("%1 %2%3")
        .arg(bank_letter(bank))
        .arg(bank_letter(row / slots_per_list))
        .arg(row % slots_per_list);
}

std::optional<QString> parse_id(const QString& replies, int bank, int row)
{
    const auto id = field_after("TG " + talkgroup_position(bank, row), replies, 6);
    // An empty slot is an answer, so it gives an empty string and not nullopt.
    return id == "------" ? QString() : id;
}

std::optional<QString> parse_control_channel(const QString& replies)
{
    // A plan outranks the bare switch: a text with TCN and P3 gives "3".
    for (const char* plan : {"4", "3", "2", "1"})
        if (replies.contains(QString("P") + plan))
            return plan;
    // A P without one of the four digits is no plain "on", so it falls through.
    if (replies.contains("TCN") && !replies.contains(u'P'))
        return "1";
    if (replies.contains("TCF"))
        return "0";
    return std::nullopt;
}

std::optional<QString> parse_switch(const QString& replies, const QString& name)
{
    if (replies.contains(set_switch(name, true)))
        return "1";
    if (replies.contains(set_switch(name, false)))
        return "0";
    return std::nullopt;
}

QString ask_base_offset(int bank, int row)
{
    return QString("BC %1%2").arg(bank_letter(bank)).arg(row + 1);
}

std::optional<BaseOffset> parse_base_offset(const QString& replies, int bank, int row)
{
    const QString text = text_after(ask_base_offset(bank, row) + ' ', replies).value_or("");
    const auto base = frequency_from_wire(text);
    // In "04062500 0125 380" the step starts at 9 and the offset at 14; 0125 becomes 012.5.
    QString step = text.mid(9, 4);
    const QString offset = text.mid(14, 3);
    if (!base || !has_digits(step, 4) || !has_digits(offset, 3))
        return std::nullopt;
    return BaseOffset{*base, step.insert(3, u'.'), offset};
}

QString ask_fleet_block(int bank, int block)
{
    return QString("FB %1 %2").arg(bank_letter(bank)).arg(block);
}

std::optional<QString> parse_fleet_block(const QString& replies, int bank, int block)
{
    const auto code = field_after(ask_fleet_block(bank, block), replies, 2);
    return code && has_digits(*code, 2) ? code : std::nullopt;
}

} // namespace qav
