#include "link/trunk/settings_send.h"

#include "link/channel_commands.h"
#include "link/protocol.h"
#include "link/trunk/bank_settings.h"
#include "link/trunk/replies.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/frequency.h"
#include "trunk/trunk_bank.h"

#include <cmath>

namespace qav {
namespace {

constexpr const char* rebanding_lines[] = {"1 08510250 08540000 0250 0440 +",
                                           "2 08510125 08689875 0250 0000 +"};

/// The scanner takes a base/offset step in tenths of a kilohertz.
constexpr Hertz step_unit = kilohertz / 10;

/// A base/offset configuration with values that the configuration window would store, and a step that the
/// command carries as more than 0. A base of 0 leaves it unset.
struct BaseOffset {
    Hertz base = 0;
    Hertz step = 0;
    int offset = 0;
};

/// Or the column that the command cannot carry.
Result<BaseOffset, int> checked_base_offset(const TrunkConfigRow& cells, TrunkType type)
{
    const QString& base_text = cells[base_column];
    const auto base = decimal_value(base_text);
    if (without_blanks_around(base_text).isEmpty() || base == 0.0)
        return BaseOffset();
    const Hertz frequency = base ? round_half_even(*base * megahertz) : 0;
    if (frequency < base_band(type).low * megahertz || frequency > base_band(type).high * megahertz)
        return base_column;

    const auto step = decimal_value(cells[step_column]);
    const Hertz step_size = step ? round_half_even(*step * kilohertz) : 0;
    if (step_size / step_unit <= base_steps.low * kilohertz / step_unit ||
        step_size > base_steps.high * kilohertz)
        return step_column;

    const auto offset = decimal_value(cells[offset_column]);
    if (!offset || *offset != std::round(*offset) || *offset < offset_channels.low ||
        *offset > offset_channels.high)
        return offset_column;
    return BaseOffset{frequency, step_size, int(*offset)};
}

/// "04062500 0125 380". The hundredths of a kilohertz that the panel keeps in a step are cut off, as the
/// sheet cuts frequencies.
QString base_offset_fields(const BaseOffset& config)
{
    if (config.base == 0)
        return QString(no_frequency) + " 0000 000";
    return *wire_frequency(config.base) + ' ' + zero_padded(config.step / step_unit, 4) + ' ' +
           zero_padded(config.offset, 3);
}

QString column_name(int column)
{
    return column == base_column ? "base" : column == step_column ? "step" : "offset";
}

/// Two digits for 0..14. An empty block is sent as it is, with nothing after the blank.
bool is_size_code(const QString& code)
{
    return code.isEmpty() || (code.size() == 2 && is_digits(code) && code.toInt() <= 14);
}

/// The codes 12, 13 and 14 span two, four and eight blocks, and are sent only for the first.
bool is_covered(const QString& code, int block)
{
    const int blocks = code == "12" ? 2 : code == "13" ? 4 : code == "14" ? 8 : 1;
    return block % blocks != 0;
}

/// What the trunk settings panel leaves in a setting that has not been chosen, which sets nothing.
bool is_unset(const QString& code)
{
    return code.isEmpty() || code == "-1";
}

std::optional<QString> set_control_channel(int bank, TrunkType type, const QString& code)
{
    const QString command = set_switch("TC", code != "0") + ' ' + bank_letter(bank);
    if (code == "0" || (code == "1" && type == TrunkType::motorola_900))
        return command;
    if (type != TrunkType::motorola_900 && QStringList{"1", "2", "3", "4"}.contains(code))
        return command + " P" + code;
    return std::nullopt;
}

QString setting_name(TrunkSetting field, TrunkType type)
{
    switch (field) {
    case TrunkSetting::control_channel: return "control channel";
    case TrunkSetting::end_code: return "end code";
    default: return trunk_group(type) == TrunkGroup::edacs ? "ID format" : "status bit";
    }
}

class BankSender {
public:
    BankSender(Transfer& transfer, Tally& tally, int bank)
        : transfer_(transfer), tally_(tally), bank_(bank),
          type_(trunk_type(transfer.programming.trunk_types[bank])),
          settings_(transfer.programming.trunk_settings[bank]),
          config_(transfer.programming.trunk_config[bank])
    {
    }

    void send()
    {
        tally_.offer(select_channel(channel_number(bank_, 1)), settings_item());
        pause();
        tally_.offer(QString("TBN ") + bank_letter(bank_), settings_item());
        pause();
        send_type();
        tally_.offer(QString("TBN") + bank_letter(bank_), settings_item());
        pause();
        if (type_ == TrunkType::motorola_type1)
            write_fleet_map();
        for (const auto& [name, field] : trunk_switches(type_)) {
            const QString& code = settings_[field];
            if (code == "0" || code == "1")
                tally_.send(set_switch(name, code == "1"), settings_item());
            else
                hold_back_setting(field);
        }
        if (has_control_channel(type_)) {
            pause();
            if (const auto command =
                    set_control_channel(bank_, type_, settings_[TrunkSetting::control_channel]))
                tally_.send(*command, settings_item());
            else
                hold_back_setting(TrunkSetting::control_channel);
            pause();
        }
        // A reply that is lost is then booked to this bank, and not to the next.
        tally_.settle();
    }

private:
    void send_type()
    {
        const auto command = set_trunk_type(bank_, type_);
        if (!command || !send_type_command(*command)) {
            transfer_.hold_back(bank_letter(bank_), "trunk type", transfer_.programming.trunk_types[bank_]);
            return;
        }
        if (type_ == TrunkType::motorola_rebanded)
            send_rebanding_plan("A");
        if (type_ == TrunkType::motorola_type1_rebanded)
            send_rebanding_plan("B");
        // Or the talkgroup send would set the type again, with its stock base over the one just sent.
        if (!transfer_.scanner.stopped())
            transfer_.scanner_trunk_types[bank_] = transfer_.programming.trunk_types[bank_];
    }

    /// Whether the type went out: alone, or with the base/offset configurations, each of which sets it.
    /// Without one of those the scanner keeps the type that it has.
    bool send_type_command(const QString& command)
    {
        if (trunk_group(type_) == TrunkGroup::vhf_uhf)
            return send_base_offsets(command);
        tally_.send(command, settings_item());
        return true;
    }

    /// Whether any of them was sent.
    bool send_base_offsets(const QString& type_command)
    {
        bool sent = false;
        for (int row = 0; row < config_.size(); ++row) {
            if (row > 0)
                pause();
            TrunkConfigRow& cells = config_[row];
            const auto config = checked_base_offset(cells, type_);
            if (!config) {
                transfer_.hold_back(
                    bank_letter(bank_),
                    QString("base config %1 %2").arg(row + 1).arg(column_name(config.error())),
                    cells[config.error()]);
                continue;
            }
            cells[base_column] = format_frequency(config->base);
            const QString command =
                type_command + ' ' + base_offset_fields(*config) + ' ' + QString::number(row + 1);
            transfer_.display.show_status(command);
            tally_.send(command, settings_item());
            sent = true;
        }
        return sent;
    }

    void send_rebanding_plan(const QString& plan)
    {
        for (const char* line : rebanding_lines) {
            transfer_.scanner.pause(100ms);
            tally_.send(QString("CP %1 %2 %3").arg(bank_letter(bank_), plan, line), settings_item());
        }
    }

    void write_fleet_map()
    {
        for (int block = 0; block < fleet_map_blocks; ++block) {
            QString& code = config_[0][block];
            if (code.size() == 1 && is_digits(code))
                code.prepend(u'0');
            if (!is_size_code(code))
                transfer_.hold_back(bank_letter(bank_), QString("fleet map block %1").arg(block), code);
            else if (!is_covered(code, block))
                tally_.send(ask_fleet_block(bank_, block) + ' ' + code,
                            QString("%1 fleet map block %2").arg(bank_letter(bank_)).arg(block));
            transfer_.scanner.pause(100ms);
        }
        transfer_.scanner.pause(pacing_delay(transfer_.settings));
        tally_.offer(press_key(Key::manual), settings_item());
    }

    void hold_back_setting(TrunkSetting field)
    {
        if (!is_unset(settings_[field]))
            transfer_.hold_back(bank_letter(bank_), setting_name(field, type_), settings_[field]);
    }

    QString settings_item() const { return QString("%1 trunk settings").arg(bank_letter(bank_)); }

    void pause() { transfer_.scanner.pause(transfer_.step_delay()); }

    Transfer& transfer_;
    Tally& tally_;
    int bank_;
    TrunkType type_;
    const TrunkSettings& settings_;
    TrunkConfig& config_;
};

} // namespace

bool send_trunk_settings(Transfer& transfer, Tally& tally)
{
    const Span banks = transfer.selection.banks();
    for (const int bank : banks.each()) {
        transfer.display.show_status(QString(" %1 -  %2 Sending Trunk settings bank: %3")
                                         .arg(banks.first)
                                         .arg(banks.last)
                                         .arg(bank + 1));
        if (leading_number(transfer.programming.trunk_types[bank]) <= 0)
            continue;
        transfer.show_progress(bank + 1, numbanks);
        transfer.without_stopping([&] { BankSender(transfer, tally, bank).send(); });
        if (transfer.scanner.stopped())
            return false;
    }
    return true;
}

} // namespace qav
