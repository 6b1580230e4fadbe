/*
 * Takes the scanner's replies apart and puts what they say into a channel. The parsers look for an
 * item's letters in the reply and match what follows against the wire texts of the code tables,
 * storing the table's code for it. The tone is the exception and is stored as reported. A value
 * that is not recognised leaves its field alone.
 */
#include "link/channel_replies.h"

#include "link/protocol.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"

#include <span>

namespace qav {
namespace {

/// In this order, so that " N" decides the trunk flag where both are there.
constexpr std::pair<const char*, Field> flags[] = {
    {" T", Field::trunk},      {" D", Field::delay},    {" L", Field::lockout},
    {" A", Field::attenuator}, {" R", Field::line_out}, {" N", Field::trunk},
};

/// By the first `significant` characters of the wire's texts.
bool parse_code(const QString& text, std::span<const Code> codes, int significant, QString& field)
{
    // The first entry that fits wins, so `significant` must be large enough to tell the entries of
    // a table apart.
    const auto found = std::ranges::find_if(
        codes, [&](const Code& code) { return text.startsWith(QString(code.wire).left(significant)); });
    if (found != codes.end())
        field = found->code;
    return found != codes.end();
}

} // namespace

QString channel_marker(int number)
{
    return 'C' + zero_padded(number, 3);
}

bool parse_channel(const QString& reply, int number, Channel& channel)
{
    // Checked before anything is stored, since a reply about another channel must not change this
    // one.
    if (!reply.contains(channel_marker(number)))
        return false;
    if (const auto digits = text_after(" F", reply)) {
        const auto frequency = frequency_from_wire(*digits);
        if (!frequency)
            return false;
        channel[Field::frequency] = *frequency;
    }
    // The results are ignored: a flag that is missing or unreadable does not make the reply a
    // wrong one.
    for (const auto& [item, field] : flags)
        parse_code(text_after(item, reply).value_or(""), switches, 1, channel[field]);
    return true;
}

bool parse_mode(const QString& reply, Channel& channel)
{
    return parse_code(text_after("RM ", reply).value_or(""), modes, 2, channel[Field::mode]);
}

bool parse_step(const QString& reply, Channel& channel)
{
    const QString text = text_after("ST", reply).value_or("");
    // Two characters tell the steps apart, but for "10K" and "100K".
    if (text.contains("100K") || text.contains("10K"))
        return parse_code(text.contains("100K") ? "100K" : "10K", steps, 3, channel[Field::step]);
    // Drops the blank between "ST" and the value.
    return parse_code(text.mid(1), steps, 2, channel[Field::step]);
}

bool parse_tone(const QString& reply, Channel& channel)
{
    const auto text = text_after("CS", reply);
    // The cut can take in the closing CR after a tone without an "L", so control characters are
    // removed afterwards.
    if (text)
        channel[Field::tone] = without_controls(text->left(code_length));
    return text.has_value();
}

} // namespace qav
