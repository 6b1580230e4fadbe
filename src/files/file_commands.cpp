/*
 * Replaces the document's tables from memory files and writes them back, guarding unsaved changes
 * on the way. New and both Open commands first pass through offer_to_save_before_clearing() and
 * stop if it gives false. Tables are altered only inside document_.change(), where the document is
 * also told its new name. Both Save commands end in save_to(), which goes through write_checked(),
 * as does the file left for the next run.
 */
#include "files/file_commands.h"

#include "files/memory_file.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "tools/table_checks.h"

#include <QFileInfo>

namespace qav {
namespace {

constexpr auto last_name_file = "lastfile.ini";

void clear_tables(Programming& programming)
{
    // Unlike the loops over numbanks, this one includes edge_bank itself. The extra element is
    // there because channel 0 is cleared along with the numbered ones.
    for (int bank = 0; bank <= edge_bank; ++bank)
        std::fill_n(programming.channels[bank].begin(), file_chans_per_bank + 1, Channel::blank("0", " "));
    for (int bank = 0; bank < numbanks; ++bank) {
        std::fill_n(programming.tg_table[bank].begin(), talkgroups_per_bank, Talkgroup());
        std::fill_n(programming.scanlist_names[bank].begin(), lists_per_bank, QString());
        programming.trunk_settings[bank] = {};
        programming.trunk_config[bank] = {};
    }
    programming.search_ranges = {};
    programming.scan_banks_on = {};
    programming.search_banks_on = {};
    reset_prio_channels(programming);
}

void reset_bank_names(Programming& programming)
{
    // Takes the defaults for the whole array first, so that entries beyond numbanks are reset as
    // well.
    programming.bank_names = Programming().bank_names;
    for (int bank = 0; bank < numbanks; ++bank)
        programming.bank_names[bank] = QString("Bank %1").arg(bank + 1);
}

/// A name that is only the ending gets a stem.
QString with_stem(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // For example, "C:/data/.mem" becomes "C:/data/ro250.mem", while "C:/data/a.mem" is left as it
    // is.
    return name.size() == 4 && name.startsWith(u'.') ? path.chopped(4) + "ro250" + name : path;
}

/// A path must survive exactly, so one that Windows-1252 cannot spell goes out as marked UTF-8.
QByteArray encode_path(const QString& path)
{
    const QByteArray bytes = to_windows_1252(path);
    // The round trip finds characters the code page cannot hold: they do not come back the same.
    return from_windows_1252(bytes) == path ? bytes : utf8_mark.toByteArray() + path.toUtf8();
}

} // namespace

bool FileCommands::new_file()
{
    if (!offer_to_save_before_clearing())
        return false;
    document_.change([this](Programming& programming) {
        clear_tables(programming);
        // Clearing the tables leaves the bank names alone; they are reset only if this setting is
        // 1.
        if (settings_.cfg_cleartag == 1)
            reset_bank_names(programming);
        document_.replaced(Document::untitled, false);
    });
    run_state_.one_bank_read = false;
    return true;
}

bool FileCommands::open()
{
    if (!offer_to_save_before_clearing())
        return false;
    const auto path =
        platform_.file_dialogs.choose_to_open({settings_.open_dir, "QAV250 Data Files|*.mem|All Files|*.*"});
    return path && open_memfile(*path);
}

bool FileCommands::open_memfile(const QString& path)
{
    MemFileStatus status;
    document_.change([&](Programming& programming) {
        status = read_memfile(path, programming);
        // A file read in full gives the document its path. After an error that carries a number
        // the document becomes untitled, so that Save asks for a name and cannot write partial
        // tables over the file. After other errors the name stays.
        if (status || status.error().number)
            document_.replaced(status ? path : Document::untitled, document_.data_changed());
    });
    if (status) {
        run_state_.one_bank_read = false;
        return true;
    }
    // With this off, save_for_next_run() stops noting a file name.
    if (status.error().number == ErrorNumber::not_found)
        settings_.cfg_loadlast = 0;
    platform_.messages.tell(status.error().message());
    // An error past the version section still counts as opened, because part of the file may have
    // been read.
    return status.error().section != MemSection::version;
}

bool FileCommands::open_780file()
{
    if (!offer_to_save_before_clearing())
        return false;
    const auto path = platform_.file_dialogs.choose_to_open({.filter = "Bank Files|*.mem|All Files|*.*"});
    return path && openfile7(*path);
}

bool FileCommands::openfile7(const QString& path)
{
    MemFileStatus status;
    document_.change([&](Programming& programming) {
        status = read_780_memfile(path, programming);
        // Even a successful read leaves the table untitled. Only a failure in the version section
        // keeps the document's name.
        if (status || status.error().section != MemSection::version)
            document_.replaced(Document::untitled, document_.data_changed());
    });
    if (!status) {
        platform_.messages.tell(status.error().message());
        // The sections are compared by their order: a failure must lie after the bank names for
        // these to have been read.
        return status.error().section > MemSection::bank_names;
    }
    run_state_.one_bank_read = false;
    return *status >= MemSection::bank_names;
}

bool FileCommands::save()
{
    return document_.is_untitled() ? save_as() : save_to(document_.file_name());
}

bool FileCommands::save_as()
{
    const auto path = choose_save_path(platform_.file_dialogs, platform_.messages,
                                       {settings_.open_dir, "QAV250 data files|*.mem"}, ".mem");
    if (!path)
        return false;
    const QString named = with_stem(*path);
    // Adding a stem makes a path other than the one chosen, so overwriting it needs its own
    // question.
    return (named == *path || may_write_over(platform_.messages, named)) && save_to(named);
}

bool FileCommands::offer_to_save(const QString& question, const QString& title)
{
    if (!document_.data_changed())
        return true;
    const Answer answer = platform_.messages.ask(question, Buttons::yes_no_cancel, title, Icon::critical);
    // Yes counts only if the save succeeds, so a cancelled or failed save also holds up the
    // command that asked.
    return answer == Answer::no || (answer == Answer::yes && save());
}

bool FileCommands::offer_to_save_before_clearing()
{
    return offer_to_save("This will clear your table.\nIf not saved, data is lost!\nSave data?", "Warning");
}

void FileCommands::save_for_next_run()
{
    // Written through write_checked() and not save_to(), so the document neither takes this name
    // nor counts as saved.
    platform_.messages.check_written(write_checked(platform_.folder.file("lastused.sav")));
    if (settings_.cfg_loadlast == 1 && !document_.is_untitled())
        platform_.messages.check_written(
            write_file(platform_.folder.file(last_name_file), encode_path(document_.file_name()) + "\r\n"));
}

bool FileCommands::reopen_last_file()
{
    const QString path =
        TextReader::of_file(platform_.folder.file(last_name_file)).line().value_or("").trimmed();
    // A missing or blank note gives an empty path, and nothing is opened.
    return !path.isEmpty() && open_memfile(path);
}

bool FileCommands::save_to(const QString& path)
{
    // The document is marked as saved only after the write succeeds, so a failure leaves its name
    // and unsaved state alone.
    if (!platform_.messages.check_written(write_checked(path)))
        return false;
    document_.saved_as(path);
    return true;
}

Status FileCommands::write_checked(const QString& path)
{
    // The check runs before the tables are read for writing, so the file holds them as the check
    // leaves them.
    document_.change([this](Programming& programming) { check_table_data(programming, settings_); });
    return save_memfile(path, document_.read(), settings_.cfg_savenames != 0);
}

} // namespace qav
