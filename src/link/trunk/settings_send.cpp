#include "link/trunk/settings_send.h"

#include "link/channel_commands.h"
#include "link/protocol.h"
#include "link/trunk/bank_settings.h"
#include "link/trunk/replies.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/frequency.h"

namespace qav {
namespace {

constexpr const char* rebanding_lines[] = {"1 08510250 08540000 0250 0440 +",
                                           "2 08510125 08689875 0250 0000 +"};

/// From the cells' values, because the editor, the import and the scanner each write them differently.
QString base_offset_fields(const TrunkConfigRow& cells)
{
    const QString base = wire_frequency(cells[base_column]);
    if (base == no_frequency)
        return base + " 0000 000";
    const QString step = format_fixed(number_text(leading_number(cells[step_column])), 4, 4).remove(u'.');
    return base + ' ' + step + ' ' + zero_padded(leading_int(cells[offset_column]), 3);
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

std::optional<QString> set_control_channel(int bank, TrunkType type, const QString& code)
{
    const QString command = set_switch("TC", code != "0") + ' ' + bank_letter(bank);
    if (code == "0" || (code == "1" && type == TrunkType::motorola_900))
        return command;
    if (type != TrunkType::motorola_900 && QStringList{"1", "2", "3", "4"}.contains(code))
        return command + " P" + code;
    return std::nullopt;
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
        tally_.offer(select_channel(channel_number(bank_, 1)));
        pause();
        tally_.offer(QString("TBN ") + bank_letter(bank_));
        pause();
        send_type();
        tally_.offer(QString("TBN") + bank_letter(bank_));
        pause();
        if (type_ == TrunkType::motorola_type1)
            write_fleet_map();
        for (const auto& [name, field] : trunk_switches(type_))
            if (settings_[field] == "0" || settings_[field] == "1")
                tally_.send(set_switch(name, settings_[field] == "1"));
        if (has_control_channel(type_)) {
            pause();
            if (const auto command =
                    set_control_channel(bank_, type_, settings_[TrunkSetting::control_channel]))
                tally_.send(*command);
            pause();
        }
        tally_.take_replies();
    }

private:
    void send_type()
    {
        const auto command = set_trunk_type(bank_, type_);
        if (!command)
            return;
        if (trunk_group(type_) == TrunkGroup::vhf_uhf)
            send_base_offsets(*command);
        else
            tally_.send(*command);
        if (type_ == TrunkType::motorola_rebanded)
            send_rebanding_plan("A");
        if (type_ == TrunkType::motorola_type1_rebanded)
            send_rebanding_plan("B");
        // Or the talkgroup send would set the type again, with its stock base over the one just sent.
        if (!transfer_.scanner.stopped())
            transfer_.scanner_trunk_types[bank_] = transfer_.programming.trunk_types[bank_];
    }

    void send_base_offsets(const QString& type_command)
    {
        for (int row = 0; row < config_.size(); ++row) {
            if (row > 0)
                pause();
            TrunkConfigRow& cells = config_[row];
            if (!is_plain_ascii(QString(cells[base_column] + cells[step_column] + cells[offset_column]))) {
                tally_.skip();
                continue;
            }
            cells[base_column] = format_frequency(cells[base_column]);
            const QString command =
                type_command + ' ' + base_offset_fields(cells) + ' ' + QString::number(row + 1);
            transfer_.display.show_status(command);
            tally_.send(command);
        }
    }

    void send_rebanding_plan(const QString& plan)
    {
        for (const char* line : rebanding_lines) {
            transfer_.scanner.pause(100ms);
            tally_.send(QString("CP %1 %2 %3").arg(bank_letter(bank_), plan, line));
        }
    }

    void write_fleet_map()
    {
        for (int block = 0; block < fleet_map_blocks; ++block) {
            QString& code = config_[0][block];
            if (code.size() == 1)
                code.prepend(u'0');
            if (!is_size_code(code))
                tally_.skip();
            else if (!is_covered(code, block))
                tally_.send(ask_fleet_block(bank_, block) + ' ' + code);
            transfer_.scanner.pause(100ms);
        }
        transfer_.scanner.pause(pacing_delay(transfer_.settings));
        tally_.offer(press_key(Key::manual));
    }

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
