#include "link/trunk/id_read.h"

#include "link/trunk/replies.h"
#include "link/trunk/timed_read.h"
#include "link/trunk/type_read.h"
#include "platform/text.h"

namespace qav {
namespace {

bool has_talkgroups(const Transfer& transfer, int bank)
{
    const auto& type = transfer.scanner_trunk_types[bank];
    return type && is_digits(*type) && trunk_type(*type) != TrunkType::edacs_sct;
}

/// Where the read goes on after a bank without talkgroups. Only a run of SCT banks is passed in one go;
/// otherwise the next bank gets its first request whatever its type.
int bank_after_skip(const Transfer& transfer, int bank)
{
    int next = bank;
    for (; bank < numbanks; ++bank) {
        next += has_talkgroups(transfer, bank) ? 0 : 1;
        if (trunk_type(transfer.programming.trunk_types[bank]) != TrunkType::edacs_sct)
            break;
    }
    return next;
}

/// `reached` becomes the first index that it has not asked for, or the one after the last.
std::optional<NoReply> request_ids(Transfer& transfer, TimedRead& read, int& reached)
{
    const Span banks = transfer.selection.banks();
    const int first_tg_index = banks.first * talkgroups_per_bank;
    const int last_tg_index = (banks.last + 1) * talkgroups_per_bank - 1;
    int& index = reached;
    for (index = first_tg_index;; ++index) {
        if (const auto failure = read.tick())
            return failure;
        if (index <= last_tg_index && !has_talkgroups(transfer, index / talkgroups_per_bank))
            index = bank_after_skip(transfer, index / talkgroups_per_bank) * talkgroups_per_bank;
        if (index > last_tg_index)
            return read.finish();

        transfer.show_progress(index - first_tg_index, last_tg_index - first_tg_index);
        transfer.display.show_status(QString("Read ID list / %1").arg(index));
        if (!read.request("TG " +
                          talkgroup_position(index / talkgroups_per_bank, index % talkgroups_per_bank)))
            return NoReply::silence;
    }
}

/// Gives how many IDs that were asked for are not in the replies. Those keep what they held, and so do the
/// banks without talkgroups that the read has not passed.
int store_ids(Transfer& transfer, const QString& replies, int reached)
{
    auto tg_table = transfer.programming.tg_table;
    int found = 0;
    int missing = 0;
    for (const int bank : transfer.selection.banks().each()) {
        if (!transfer.scanner_trunk_types[bank]) {
            transfer.problems << QString("The trunk type of bank %1 is not known, so its ID's were not read.")
                                     .arg(bank_letter(bank));
            continue;
        }
        const bool has_ids = has_talkgroups(transfer, bank);
        if (!has_ids && (bank + 1) * talkgroups_per_bank > reached)
            continue;
        for (int row = 0; row < talkgroups_per_bank; ++row) {
            const auto id = parse_id(replies, bank, row);
            if (!transfer.selection.merge && (id || !has_ids))
                tg_table[bank][row] = Talkgroup();
            if (id)
                tg_table[bank][row].id = *id;
            if (has_ids)
                ++(id ? found : missing);
        }
    }
    if (found > 0 || missing == 0)
        transfer.programming.tg_table = tg_table;
    return missing;
}

} // namespace

bool read_talkgroups(Transfer& transfer)
{
    if (!transfer.scanner_trunk_types[0]) { // a completed type read always has bank A
        transfer.display.show_status(type_read_failed);
        transfer.messages.tell(type_read_failed);
        return false;
    }

    transfer.display.show_status("Reading id's");
    TimedRead read(transfer, XferState::talkgroup);
    // There is no list Q: any answer shows that the scanner listens.
    if (const auto failure = read.start("TG A Q0", 2s))
        return transfer.give_up(*failure);
    int reached = 0;
    const auto failure = request_ids(transfer, read, reached);
    if (transfer.scanner.stopped())
        return false;

    transfer.on_read_started();
    transfer.run_state.one_bank_read = transfer.selection.scope == Selection::Scope::single_bank;
    transfer.display.show_status("Filter ID");
    const int missing = store_ids(transfer, read.replies(), reached);
    if (missing > 0)
        transfer.problems << QString("Trunk ID's that could not be read: %1").arg(missing);
    if (failure)
        return transfer.give_up(*failure);
    if (missing == 0)
        transfer.display.show_status("ID read Ok");
    return true;
}

} // namespace qav
