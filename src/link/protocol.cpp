/*
 * Builds the scanner's commands as text and takes values out of its replies, without sending or
 * waiting for anything. Numbers go out padded to a fixed width, and banks as letters. A value that
 * does not fit or has not fully arrived gives an empty optional, which the caller has to handle.
 */
#include "link/protocol.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/programming.h"

namespace qav {

QString press_key(Key key)
{
    return "KEY" + zero_padded(int(key), 2);
}

QString hold_key(Key key)
{
    return press_key(key) + 'H';
}

QString digit_key(int digit)
{
    // Digit 7 gives "KEY02 7": one key code serves all digits, and the digit follows it.
    return press_key(Key::digit) + ' ' + QString::number(digit);
}

QString bank_key(int bank)
{
    return press_key(Key::bank) + ' ' + bank_letter(bank);
}

std::optional<QString> wire_frequency(Hertz frequency)
{
    // From 10,000 MHz on, the megahertz would need a fifth digit and the text would outgrow its
    // eight places.
    if (frequency < 0 || frequency >= 10'000 * megahertz)
        return std::nullopt;
    return format_frequency(frequency).remove(u'.');
}

std::optional<QString> frequency_from_wire(QStringView text)
{
    // The length is tested first because `first(8)` must not reach past the end of the text.
    if (text.size() < 8 || !is_digits(text.first(8)))
        return std::nullopt;
    // "01465200" becomes "0146.5200"; anything after the eighth digit is ignored.
    return text.first(8).toString().insert(4, u'.');
}

QString select_channel(int number)
{
    return "MA" + zero_padded(number, 3);
}

QString program_channel(int number, bool trunk, const QString& digits)
{
    // Channel 12 as a trunk channel gives "PM012T" and then the digits.
    return "PM" + zero_padded(number, 3) + (trunk ? 'T' : ' ') + digits;
}

QString set_switch(const QString& name, bool on)
{
    return name + (on ? 'N' : 'F');
}

bool is_scanner_tag(QStringView tag)
{
    return tag.size() <= tag_length && is_plain_ascii(tag);
}

QString scanner_tag(const QString& name)
{
    // Compatibility decomposition parts "é" into "e" and its accent, and "ﬁ" into "fi".
    QString tag = name.normalized(QString::NormalizationForm_KD);
    tag.removeIf([](QChar c) { return !is_plain_ascii(QStringView(&c, 1)); });
    // Cut last, so that characters removed above take up no room in the tag.
    return tag.left(tag_length);
}

QString set_bank_tag(int bank, const QString& name)
{
    return QString("TA B ") + bank_letter(bank) + ' ' + scanner_tag(name);
}

QString ask_priority(int bank)
{
    return QString("PC ") + bank_letter(bank);
}

std::optional<int> priority_in(const QString& reply, int bank)
{
    // The prefix takes four characters and the number up to three. "PC A12" without its '\r' may
    // still get a third digit, so it gives nothing yet.
    const bool half_arrived = reply.size() < 7 && !reply.contains(u'\r');
    if (!reply.startsWith(ask_priority(bank)) || half_arrived)
        return std::nullopt;
    return leading_int(reply.mid(4, 3));
}

bool is_refusal(const QString& reply)
{
    return reply.contains("ERR");
}

bool is_bc898(const QString& reply)
{
    return reply.contains("BC898");
}

std::optional<QString> text_after(const QString& key, const QString& replies)
{
    const qsizetype found = replies.indexOf(key);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + key.size();
    // A key followed at once by '\r' gives an empty text, not nothing. Without any '\r', the -1
    // below takes all the rest.
    const qsizetype end = replies.indexOf(u'\r', start);
    return replies.mid(start, end < 0 ? -1 : end - start);
}

Milliseconds pacing_delay(const Settings& settings)
{
    switch (settings.com_baud) {
    case 4800: return Milliseconds(settings.cfg_delay3);
    case 9600: return Milliseconds(settings.cfg_delay2);
    // Speeds other than 4800 and 9600 share the delay that `step_delay` uses.
    default: return Milliseconds(settings.cfg_delay1);
    }
}

} // namespace qav
