/*
 * Keeps a picture of the scanner's display from a stream of replies that are not matched to the
 * commands sent. Each tick decodes the complete replies, drops readings that are too old, sees to
 * the port and sends one key or poll. `report` stores a text with its time, and `display` builds
 * its result from the texts that still have a reading, so a lapsed value in `reported_` is not
 * shown.
 */
#include "panel/front_panel.h"

#include "link/protocol.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {
namespace {

constexpr const char* polls[] = {"LCD", "MD", "SG", "SQ"};

/// A round of polls takes 0.4 s, so this forgives two lost replies in a row.
constexpr Milliseconds reading_life = 1500ms;
constexpr Milliseconds reopen_interval = 2s;
// Bounds what is kept of a reply whose line end does not come.
constexpr qsizetype longest_reply = 4096;

constexpr std::pair<const char*, QString PanelDisplay::*> lcd_fields[] = {
    {"FRQ [", &PanelDisplay::frequency}, {"CHN [", &PanelDisplay::channel}, {"CTC [", &PanelDisplay::tone},
    {"SMT ", &PanelDisplay::signal},     {"BNK ", &PanelDisplay::bank},
};

/// A value ends at its closing bracket or, if it has none, at a blank.
std::optional<QString> lcd_field(const QString& key, const QString& reply)
{
    auto value = text_after(key, reply);
    if (!value)
        return std::nullopt;
    // A value of "[AB C] X" gives "AB C", where cutting at the blank would give "AB".
    const bool bracketed = key.endsWith(u'[') || value->startsWith(u'[');
    return without_controls(value->section(bracketed ? u']' : u' ', 0, 0).remove(u'[')).trimmed();
}

QString mode_name(int mode)
{
    if (mode >= 10 && mode <= 21)
        return "TRUNK";
    return mode == 0 ? "SCAN" : mode == 9 ? "MANUAL" : "MODE " + zero_padded(mode, 2);
}

} // namespace

FrontPanel::FrontPanel(Platform& platform, const Settings& settings, const RunState& run_state)
    : line_(platform, settings, run_state), clock_(platform.clock)
{
}

void FrontPanel::tick()
{
    QStringList replies = (unfinished_reply_ + line_.take_input()).split(u'\r');
    // The last piece has no line end yet and waits for the next tick; it is empty if the input
    // ended with one.
    unfinished_reply_ = replies.takeLast().right(longest_reply);
    for (const QString& reply : replies)
        take_reply(reply.trimmed());
    std::erase_if(readings_,
                  [this](const Reading& reading) { return clock_.now() - reading.time > reading_life; });

    keep_port_open();
    if (keys_.isEmpty())
        line_.send(polls[next_poll_++ % std::size(polls)], "\r");
    else
        line_.send(keys_.takeFirst());
}

void FrontPanel::press(const QString& key_command)
{
    keys_ << key_command;
}

PanelDisplay FrontPanel::display() const
{
    if (!line_.is_open())
        return {.trouble = port_trouble_};
    // `last_opening_` is set by now, since the port is opened nowhere but in `keep_port_open`.
    if (readings_.empty() && clock_.now() - *last_opening_ > reading_life)
        return {.trouble = "No answer.\nPlease check if scanner is switched on/connected/in remote mode."};
    PanelDisplay display;
    for (const Reading& reading : readings_)
        display.*reading.text = reported_.*reading.text;
    return display;
}

void FrontPanel::keep_port_open()
{
    if (line_.is_open() || (last_opening_ && clock_.now() - *last_opening_ < reopen_interval))
        return;
    last_opening_ = clock_.now();
    const Status opened = line_.open();
    // The text for a lost connection is laid in at a successful opening; `display` uses it only
    // once the line is no longer open.
    port_trouble_ = opened ? "The connection is lost." : port_unavailable(opened.error());
}

void FrontPanel::take_reply(const QString& reply)
{
    // There is no early exit, because one reply can carry several fields.
    for (const auto& [key, text] : lcd_fields)
        if (const auto value = lcd_field(key, reply))
            report(text, *value);

    // "MD09" gives 9, which is shown as MANUAL.
    if (reply.startsWith("MD") && is_digits(reply.mid(2, 2))) {
        report(&PanelDisplay::mode, mode_name(leading_int(reply.mid(2, 2))));
    } else if (reply.size() >= 14 && reply.startsWith(u'S') &&
               is_digits(reply.mid(7, 7))) { // "S120 F08562125"
        // In the example the seven digits are "8562125", which gives "856.2125". Zeros report an
        // empty text, which clears the last frequency.
        const QString digits = reply.mid(7, 7);
        report(&PanelDisplay::voice_frequency,
               leading_int(digits) > 0 ? digits.left(3) + u'.' + digits.mid(3) : "");
    } else if (reply.size() <= 4 && (reply.endsWith(u'+') || reply.endsWith(u'-'))) {
        report(&PanelDisplay::squelch, reply.endsWith(u'+') ? "open" : "closed");
    }
}

void FrontPanel::report(QString PanelDisplay::*text, const QString& value)
{
    reported_.*text = value;
    // The earlier reading goes first, so each text has at most one.
    std::erase_if(readings_, [text](const Reading& reading) { return reading.text == text; });
    readings_.push_back({text, clock_.now()});
}

} // namespace qav
