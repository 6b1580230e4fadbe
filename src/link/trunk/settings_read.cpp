/*
 * Reads the trunk settings in three passes over the selected banks: first the settings of each
 * bank, then the base/offset rows of the VHF/UHF types, then the fleet maps of Type I. Values go
 * into the programming as they arrive, so a read that fails later keeps those already stored. The
 * questions whose answers are stored go through query(), which counts two kinds of failure across
 * all passes. At the end, a reply that never came fails the whole read, while a refused or
 * unreadable one is only reported as a problem.
 */
#include "link/trunk/settings_read.h"

#include "link/protocol.h"
#include "link/trunk/bank_settings.h"
#include "link/trunk/replies.h"

namespace qav {
namespace {

/// "0" for a map that is no preset.
QString preset_number(const FleetMap& map)
{
    // Presets count from 1 and 0 is left for "none": a match at index 2 gives 2 + 1 = "3".
    const auto found = std::ranges::find(fleet_map_presets, map);
    return QString::number(found == std::end(fleet_map_presets) ? 0 : found - fleet_map_presets + 1);
}

class SettingsReader {
public:
    explicit SettingsReader(Transfer& transfer)
        : transfer_(transfer), scanner_(transfer.scanner), programming_(transfer.programming)
    {
    }

    bool read()
    {
        for_each_bank([&](int bank, TrunkType type) { read_settings(bank, type); });
        // Speaks for the first pass only; the base/offset rows and fleet maps are still to come.
        if (unanswered_ == 0 && unusable_ == 0 && !scanner_.stopped())
            transfer_.display.show_status("Reading Trunk Settings Ok");
        for_each_bank([&](int bank, TrunkType type) {
            if (trunk_group(type) == TrunkGroup::vhf_uhf)
                read_base_offset(bank);
        });
        for_each_bank([&](int bank, TrunkType type) {
            if (type == TrunkType::motorola_type1)
                read_fleet_map(bank);
        });

        if (unanswered_ > 0 || scanner_.stopped() || !scanner_.is_open())
            return transfer_.give_up(NoReply::silence);
        if (unusable_ > 0)
            transfer_.problems << QString("Trunk settings that could not be read: %1").arg(unusable_);
        return true;
    }

private:
    // Checks for a stop before each bank, not within one. Progress starts again with each pass,
    // and moves on even for banks that the visitor skips.
    void for_each_bank(const std::function<void(int, TrunkType)>& visit)
    {
        for (const int bank : transfer_.selection.banks().each()) {
            if (scanner_.stopped())
                return;
            transfer_.show_progress(bank + 1, numbanks);
            visit(bank, trunk_type(programming_.trunk_types[bank]));
        }
    }

    void read_settings(int bank, TrunkType type)
    {
        // The replies to these two are dropped and count neither as unanswered nor as unusable.
        scanner_.ask_and_wait(select_channel(channel_number(bank, 1)), pace());
        scanner_.ask_and_wait(QString("TBN ") + bank_letter(bank), pace());
        transfer_.display.show_status(QString("Reading Trunk Settings Bank: %1").arg(bank + 1));

        TrunkSettings& settings = programming_.trunk_settings[bank];
        if (has_control_channel(type)) {
            if (const auto code = query(QString("TC ") + bank_letter(bank), pace(), parse_control_channel))
                settings[TrunkSetting::control_channel] = *code;
        }
        for (const TrunkSwitch& setting : trunk_switches(type)) {
            const auto parse = [&](const QString& text) { return parse_switch(text, setting.name); };
            if (const auto code = query(setting.name, pace(), parse))
                settings[setting.field] = *code;
        }
    }

    void read_base_offset(int bank)
    {
        transfer_.display.show_status(QString("Reading Base/Offset: %1").arg(bank));
        for (int row = 0; row < TrunkConfig::size(); ++row) {
            const auto parse = [&](const QString& text) { return parse_base_offset(text, bank, row); };
            // The three cells change together or not at all, so a row never mixes read values with
            // old ones.
            if (const auto found = query(ask_base_offset(bank, row), 100ms, parse)) {
                TrunkConfigRow& cells = programming_.trunk_config[bank][row];
                cells[base_column] = found->base;
                cells[step_column] = found->step;
                cells[offset_column] = found->offset;
            }
        }
    }

    void read_fleet_map(int bank)
    {
        transfer_.display.show_status(QString("Reading fleetmap: %1").arg(bank));
        scanner_.pause(pace());
        // Blocks without an answer stay 0 here, which is also a valid size code. That is why the
        // preset is worked out only from a complete map: a gap could otherwise match a preset by
        // chance.
        FleetMap map{};
        bool complete = true;
        for (int block = 0; block < fleet_map_blocks; ++block) {
            const auto parse = [&](const QString& text) { return parse_fleet_block(text, bank, block); };
            const auto code = query(ask_fleet_block(bank, block), 100ms, parse);
            complete &= code.has_value();
            if (code) {
                // The fleet map shares the configuration table with the base/offset rows and takes
                // its row 0, one column for each block.
                programming_.trunk_config[bank][0][block] = *code;
                map.at(std::size_t(block)) = code->toInt();
            }
        }
        if (complete)
            programming_.trunk_settings[bank][TrunkSetting::fleet_map_preset] = preset_number(map);
        scanner_.pause(pace());
    }

    /// What `parse` makes of the reply. A late one is waited for, until one has failed to come at all.
    template <class Parse>
    std::invoke_result_t<Parse, QString> query(const QString& command, Milliseconds pause, Parse parse)
    {
        // A finished line is not enough: it may be the late reply to an earlier command. Waiting
        // goes on until the text holds a refusal or the value asked for.
        const auto answered = [&](const QString& text) {
            return ends_reply(text) && (is_refusal(text) || parse(text));
        };
        QString reply = scanner_.ask_and_wait(command, pause);
        // After one silent query the read is bound to fail, so the rest get no extra time. A dead
        // line then costs one full wait and not one for each query.
        scanner_.collect(reply, answered, unanswered_ == 0 ? Conversation::line_limit : 0ms);
        if (!ends_reply(reply)) {
            ++unanswered_;
            return std::nullopt;
        }
        // The reply is whole by now, so no value means that it was refused or makes no sense.
        const auto value = parse(reply);
        unusable_ += value ? 0 : 1;
        return value;
    }

    Milliseconds pace() const { return pacing_delay(transfer_.settings); }

    Transfer& transfer_;
    Conversation& scanner_;
    Programming& programming_;
    // Above 0 it fails the read and ends the extra waiting; it is never reset.
    int unanswered_ = 0;
    int unusable_ = 0;
};

} // namespace

bool read_trunk_settings(Transfer& transfer)
{
    transfer.on_read_started();
    return SettingsReader(transfer).read();
}

} // namespace qav
