/*
 * Runs the imports that take whole banks from ICF and memory files. Each has the user choose a
 * file, reads its banks, fills in a style with the captions, sizes and destinations for that kind
 * of data, and runs the shared dialog with both. Cancelling the file choice ends the import; a
 * problem with the file is told first and the dialog still opens. The ICF import also hands the
 * chosen source bank back to its caller for the next run.
 */
#include "files/ui/bank_imports.h"

#include "files/icf_file.h"
#include "files/memory_import.h"
#include "files/ui/bank_import_dialog.h"
#include "platform/text.h"

namespace qav {
namespace {

/// Nothing if the user cancels; no banks, after a message, if the file is of no use.
std::optional<std::vector<ImportedBank>> choose_and_read(Platform& platform, const QString& filter,
                                                         const std::function<ImportedBanks(QString)>& read)
{
    const auto path = platform.file_dialogs.choose_to_open({.filter = filter});
    if (!path)
        return std::nullopt;
    const ImportedBanks file = read(*path);
    if (!file.problem.isEmpty())
        platform.messages.tell(file.problem);
    return file.banks;
}

// Banks count from 0 in the tables and from 1 on the screen, so bank 0 with the name "Air" gives
// "1: Air". The name is inserted last, so a "%1" inside it is left alone.
QString numbered(int bank, const QString& name)
{
    return QString("%1: %2").arg(bank + 1).arg(name);
}

BankImportStyle icf_style(const Programming& programming)
{
    BankImportStyle style{
        .name = "icfpart2",
        .title = "Import data from ICF files",
        .viewer_heading = "ICF File Viewer:",
        .rows = chans_per_bank,
        .source_heading = "Import ICF File:",
        .source_enables_apply = true,
        .advice =
            "If you want to import more then one bank, use the apply button and then select the next bank.",
        .not_empty_text = [](int bank) { return QString("Bank %1 is not empty!").arg(bank_letter(bank)); },
    };
    for (int bank = 0; bank < icf_banks; ++bank)
        style.sources << QString("Bank %1").arg(bank_letter(bank));
    // The edge columns come after the banks. The index of a bank's column thus stays equal to its
    // source id, and the edge columns match no source.
    style.columns = style.sources + QStringList{"Edge Start", "Edge End"};
    // The loop includes `dummy_bank` itself, so the dummy bank can be a destination too. `is_used`
    // keeps its default `bank_used`, the same check that sets the red marks here.
    for (int bank = 0; bank <= dummy_bank; ++bank)
        style.destinations.push_back(
            {numbered(bank, programming.bank_names[bank]), bank_used(programming, bank)});
    return style;
}

/// What the two imports from memory files have in common.
BankImportStyle mem_style(BankImportStyle style, const Programming& programming)
{
    // The fields set from here on replace the caller's; the name, title, rows, source heading, red
    // warning and `is_used` come through as given.
    style.viewer_heading = "Selected MEM File Viewer:";
    style.has_names = true;
    style.advice =
        "If you want to import more then one bank, use the APPLY button and then select the next bank.";
    style.not_empty_text = [](int) { return QString("Bank is not empty!"); };
    // Sources, columns and destinations grow together, which keeps their indexes equal: bank 0
    // gives the source "Bank 1" and the column "Bank 1:". The red mark uses the caller's
    // `is_used`, so it follows the kind of data being imported.
    for (int bank = 0; bank < numbanks; ++bank) {
        style.sources << QString("Bank %1").arg(bank + 1);
        style.columns << style.sources.last() + u':';
        style.destinations.push_back({numbered(bank, without_leading_blanks(programming.bank_names[bank])),
                                      style.is_used(programming, bank)});
    }
    return style;
}

BankImportStyle channel_style(const Programming& programming)
{
    BankImportStyle style = mem_style({.name = "i2cpart",
                                       .title = "Import frequency data from MEM files",
                                       .rows = file_chans_per_bank,
                                       .source_heading = "Import MEM File:",
                                       .red_warning = "Memory banks in red are not empty."},
                                      programming);
    // Added after the numbered banks, this destination gets the id `numbanks`. Its red flag keeps
    // the default, false.
    style.destinations.push_back({"Dummy"});
    return style;
}

// There is no extra destination here, and `trunk_bank_used` takes the place of the default check,
// both for the red marks and for the question before a used bank is overwritten.
BankImportStyle talkgroup_style(const Programming& programming)
{
    return mem_style({.name = "trcpart",
                      .title = "Import trunk data from MEM files",
                      .rows = talkgroups_per_bank,
                      .source_heading = "Import trunk id's:",
                      .red_warning = "QAV250/785780 memory banks in red are not empty.",
                      .is_used = trunk_bank_used},
                     programming);
}

constexpr auto mem_files = "Mem Files|*.mem";

} // namespace

void import_icf_file(Programming& programming, const Settings& settings, int& icf_src_bank,
                     Platform& platform, QWidget* parent)
{
    const auto banks = choose_and_read(platform, "Icom Files|*.icf", [&](const QString& path) {
        return load_icf_file(path, settings.cfg_9khz == 1);
    });
    if (!banks)
        return;
    BankImportDialog dialog(icf_style(programming), *banks, programming, platform.messages, parent);
    // `icf_src_bank` must be a valid source, from 0 to `icf_banks` - 1.
    dialog.set_source_bank(icf_src_bank);
    dialog.exec();
    // The choice is kept however the dialog was closed, by Cancel too. If no file was chosen, the
    // function has returned already and the old value stands.
    icf_src_bank = dialog.source_bank();
}

void import_mem_channels(Programming& programming, Platform& platform, QWidget* parent)
{
    // The test is for a chosen file, not for banks: an optional that holds an empty list is still
    // true, and the dialog opens. `exec()` returns only when the dialog is closed, so a temporary
    // lives long enough.
    if (const auto banks = choose_and_read(platform, mem_files, read_mem_channels))
        BankImportDialog(channel_style(programming), *banks, programming, platform.messages, parent).exec();
}

void import_mem_talkgroups(Programming& programming, Platform& platform, QWidget* parent)
{
    if (const auto banks = choose_and_read(platform, mem_files, read_mem_talkgroups))
        BankImportDialog(talkgroup_style(programming), *banks, programming, platform.messages, parent).exec();
}

} // namespace qav
