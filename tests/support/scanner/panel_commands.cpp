#include "support/scanner/commands.h"

namespace qav::test {
namespace {

constexpr int channels_per_bank = 50;

/// Goes on to the next channel that has a frequency, if any has.
void step(ScannerState& state, int direction)
{
    const int count = int(state.memory.channels.size());
    for (int tried = 0; tried < count; ++tried) {
        state.selected_channel = (state.selected_channel - 1 + direction + count) % count + 1;
        if (state.memory.channel(state.selected_channel).frequency.toInt() > 0)
            return;
    }
}

QString display(ScannerState& state, const Arguments&)
{
    if (state.activity == Activity::scan)
        step(state, 1);
    const bool searching = state.activity == Activity::search;
    const QString digits =
        searching ? state.memory.bank(state.memory.search_banks).lower_limit : state.channel().frequency;
    const QString frequency =
        !state.typed.isEmpty() ? state.typed : QString::number(digits.left(4).toInt()) + '.' + digits.mid(4);
    const QString tone = state.channel().tone == "013"   ? "100.0"
                         : state.channel().tone == "051" ? "D023"
                                                         : "";
    const QChar bank(u'A' + (state.selected_channel - 1) / channels_per_bank);
    return QString("LCD1 [%1]\rFRQ [%2] CHN [%3] CTC [%4] SMT %5 BNK %6")
        .arg(state.channel().mode, frequency.rightJustified(9),
             searching ? "" : QString::number(state.selected_channel), tone, state.squelch_open ? "4" : "0",
             searching ? state.memory.search_banks : bank);
}

ScannerCommand key(const QString& pattern, std::function<void(ScannerState&)> effect)
{
    return {pattern, [=](ScannerState& state, const Arguments&) {
                effect(state);
                state.typed.clear();
                return accepted;
            }};
}

void manual(ScannerState& state)
{
    state.activity = Activity::manual;
    if (const int number = state.typed.toInt(); number >= 1 && number <= std::ssize(state.memory.channels))
        state.selected_channel = number;
}

QString select_bank(ScannerState& state, const Arguments& given)
{
    state.selected_channel = (given[0].front().unicode() - 'A') * channels_per_bank + 1;
    return accepted;
}

} // namespace

ScannerCommands panel_commands()
{
    using State = ScannerState;
    return {
        {"LCD", display},
        {"MD",
         [](State& state, const Arguments&) { return QString::asprintf("MD%02d", int(state.activity)); }},
        {"SG", [](State& state, const Arguments&) { return "S000 F" + state.voice_frequency; }},
        {"SQ", [](State& state, const Arguments&) { return state.squelch_open ? "+" : "-"; }},
        key("KEY00", manual),
        key("KEY01", [](State& state) { state.activity = Activity::scan; }),
        key("KEY24", [](State& state) { step(state, 1); }),
        key("KEY25", [](State& state) { step(state, -1); }),
        {"KEY23 ([A-J])", select_bank},
    };
}

} // namespace qav::test
