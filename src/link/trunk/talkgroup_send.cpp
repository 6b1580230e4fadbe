/*
 * Walks through the slots of the selected banks in order, writing those that have an ID and, if
 * the settings ask for it, deleting the empty ones. The first slot of a bank also sets up that
 * bank, so its trunk type goes out before its talkgroups. Commands pass through the tally, which
 * matches replies to them by order; a written slot is settled before the next begins, while a
 * deleted one may leave its reply to be booked later. The trace file records what was written and
 * answered, but has no say in what counts as failed.
 */
#include "link/trunk/talkgroup_send.h"

#include "link/channel_commands.h"
#include "link/channel_upload.h"
#include "link/protocol.h"
#include "link/trace.h"
#include "link/trunk/replies.h"
#include "platform/text.h"
#include "trunk/talkgroup_ids.h"

namespace qav {
namespace {

bool is_empty_id(const QString& id)
{
    // Six dashes are what the scanner reports for an empty slot, as parse_id knows too.
    return without_trailing_blanks(id).isEmpty() || id == "------";
}

/// A whole agency is "01-" and a whole fleet "01-02", without the dashes that the editor fills in.
QString shortened_edacs_id(QString id)
{
    // "01----" becomes "01-". Its dash then survives the next step, which looks only at IDs of six
    // characters.
    if (id.endsWith("----"))
        id.truncate(3);
    // "01-02-" becomes "01-02", while "01-023" stays as it is.
    if (id.size() == 6 && id.endsWith(u'-'))
        id.chop(1);
    return id;
}

/// The record flag has no command, only its place in the scanner's menu.
QStringList record_flag_keys(int bank, int row, bool record)
{
    // The menu counts banks and lists from 1, with key 0 for the tenth: index 0 gives key 1, index
    // 9 gives key 0. The slot within the list counts from 0 and is keyed as it is, so row 14 is
    // keyed as 2, point, 4.
    const auto ordinal_key = [](int index) { return digit_key((index + 1) % 10); };
    return {press_key(Key::search),
            press_key(Key::data),
            digit_key(2),
            digit_key(2),
            ordinal_key(bank),
            digit_key(3),
            ordinal_key(row / slots_per_list),
            press_key(Key::point),
            digit_key(row % slots_per_list),
            press_key(Key::enter),
            digit_key(3),
            digit_key(record ? 1 : 2),
            press_key(Key::search)};
}

QString traced_number(qsizetype number)
{
    return QString(" %1 ").arg(number);
}

class TalkgroupSender {
public:
    TalkgroupSender(Transfer& transfer, Tally& tally)
        : transfer_(transfer), tally_(tally), trace_(transfer.folder, "TRUNCK.TXT")
    {
    }

    bool send(Span banks)
    {
        // Index of the last slot, counted from the first selected bank: banks 2 to 3 make two
        // banks' worth of slots, less one.
        const int last = (banks.last - banks.first + 1) * talkgroups_per_bank - 1;
        // A stop takes effect between slots, so the commands of one talkgroup are not broken off
        // by this loop.
        for (int done = 0; done <= last && !transfer_.scanner.stopped(); ++done) {
            const int bank = banks.first + done / talkgroups_per_bank;
            const int row = done % talkgroups_per_bank;
            transfer_.show_progress(done, last);
            transfer_.without_stopping([&] { send_slot(bank, row); });
        }
        return !transfer_.scanner.stopped();
    }

private:
    void send_slot(int bank, int row)
    {
        if (row == 0)
            enter_bank(bank);
        if (!is_empty_id(transfer_.programming.tg_table[bank][row].id))
            write_talkgroup(bank, row);
        else if (transfer_.settings.cfg_delid == 1)
            delete_talkgroup(bank, row);
    }

    void enter_bank(int bank)
    {
        // The type is sent only if it has to change and has a command; a refusal of it counts as a
        // failure.
        if (announce_type_change(transfer_, bank)) {
            if (const auto command = preset_trunk_type(bank, type_of(bank)))
                tally_.send(*command, QString("%1 trunk type").arg(bank_letter(bank)));
        }
        // Without an ID this writes nothing, so a refusal does not matter.
        tally_.offer("TG " + talkgroup_position(bank, 0), QString("%1 talkgroups").arg(bank_letter(bank)));
        pause();
    }

    void write_talkgroup(int bank, int row)
    {
        // A reference, so the shortening below changes the user's table and not just what is sent.
        Talkgroup& talkgroup = transfer_.programming.tg_table[bank][row];
        const QString item = item_of(bank, row);
        // Checked before anything goes out: an ID that the type cannot take leaves the whole slot
        // alone, beep alert and record flag included.
        if (!is_sendable_id(type_of(bank), talkgroup.id))
            return transfer_.hold_back(item, "ID", talkgroup.id);
        if (type_of(bank) == TrunkType::edacs_wide || type_of(bank) == TrunkType::edacs_narrow)
            talkgroup.id = shortened_edacs_id(talkgroup.id);

        const int index = bank * talkgroups_per_bank + row;
        const QString position = talkgroup_position(bank, row);
        transfer_.display.show_status(QString("Sending trunkdata %1").arg(index));
        trace_.write(traced_number(index));
        trace_.write(traced_number(0));
        write_id(position, talkgroup.id, item);

        // Anything but "1" turns the alert off, an empty cell too.
        const QString beep_alert = set_switch("BA", talkgroup.beep_alert == "1") + " I " + position;
        tally_.send(beep_alert, item);
        trace_.write(beep_alert);
        pause();

        if (transfer_.settings.cfg_textra == 1) {
            // Each key is a command with a reply of its own, so one talkgroup can add many
            // failures under the same item.
            for (const QString& key : record_flag_keys(bank, row, talkgroup.record == "1")) {
                tally_.send(key, item);
                pause();
            }
        }
        tally_.settle(); // so that a lost reply is booked to this talkgroup, and not to the next
    }

    void write_id(const QString& position, const QString& id, const QString& item)
    {
        const QString command = "TG " + position + ' ' + id;
        // Takes earlier replies out of the way, so that the text traced below belongs to this
        // command.
        tally_.take_replies();
        tally_.send(command, item);
        trace_.write(command + ' ' + traced_number(id.size()));

        QString reply_text;
        // With this option the reply gets a fixed pause and may still be missing; settle() in
        // write_talkgroup then waits for it. Otherwise the wait lasts until the line ends or the
        // time is up.
        if (transfer_.settings.cfg_option10 == 1) {
            pause();
            reply_text = tally_.take_replies();
        } else {
            reply_text = ' ' + tally_.await_replies();
            if (!ends_reply(reply_text))
                trace_.write("timeout");
        }
        // For the trace only; the tally has already judged the reply.
        for (const char* verdict : {"OK", "ERR"})
            if (reply_text.contains(verdict))
                trace_.write(verdict);
        trace_.write("DATA id: " + reply_text);
    }

    void delete_talkgroup(int bank, int row)
    {
        transfer_.display.show_status(QString("Delete ID:%1").arg(bank * talkgroups_per_bank + row));
        const QString command = "TG " + talkgroup_position(bank, row) + " 0";
        // A bank that cannot hold talkgroups has none to delete, whatever the scanner says to that.
        if (type_of(bank) == TrunkType::unknown || type_of(bank) == TrunkType::edacs_sct)
            tally_.offer(command, item_of(bank, row));
        else
            tally_.send(command, item_of(bank, row));
        // No settling here: a reply that comes after this pause stays due in the tally and is
        // booked with later input.
        pause();
        tally_.take_replies();
    }

    /// As the talkgroup editor shows it: "A A-3".
    static QString item_of(int bank, int row)
    {
        return bank_letter(bank) + QString(' ') + talkgroup_label(row);
    }

    TrunkType type_of(int bank) const { return trunk_type(transfer_.programming.trunk_types[bank]); }
    void pause() { transfer_.scanner.pause(100ms); }

    Transfer& transfer_;
    Tally& tally_;
    Trace trace_;
};

} // namespace

bool send_talkgroups(Transfer& transfer, Tally& tally)
{
    // Asked before the first command, since empty slots in the tables would delete talkgroups in
    // the scanner. A refusal ends the send with nothing sent.
    if (transfer.settings.cfg_delid == 1 &&
        !transfer.confirm_all_after_one_bank(
            "You previously downloaded trunk data from one bank and now you want to upload all banks.",
            "All remaining trunk id's will be cleared!"))
        return false;
    tally.offer(select_channel(1), "talkgroups");
    return transfer.scanner.pause(300ms) && TalkgroupSender(transfer, tally).send(transfer.selection.banks());
}

} // namespace qav
