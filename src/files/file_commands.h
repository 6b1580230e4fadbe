#pragma once

#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"
#include "tables/document.h"

namespace qav {

/// New, Open, Save and Save As, and the files that carry the table over to the next run.
/// Each `bool` says whether the command was carried out, and so whether what prompted it may go on.
class FileCommands {
public:
    FileCommands(Document& document, Settings& settings, RunState& run_state, Platform& platform)
        : document_(document), settings_(settings), run_state_(run_state), platform_(platform)
    {
    }

    bool new_file();
    bool open();
    /// True if the tables now hold the file, or as much of it as could be read.
    bool open_memfile(const QString& path);
    /// Opens a file of the 780 series as an untitled table, so that Save cannot write over it.
    /// True if it brought bank names.
    bool open_780file();
    bool save();
    bool save_as();

    /// Asks the question if there are unsaved changes, and saves on Yes. False after Cancel, and after a
    /// save that was cancelled or failed.
    bool offer_to_save(const QString& question, const QString& title);
    /// The same, with the question that comes before the table is replaced by a file.
    bool offer_to_save_before_clearing();

    /// At exit: lastused.sav, and the file's name for `reopen_last_file`.
    void save_for_next_run();
    bool reopen_last_file();

private:
    bool openfile7(const QString& path);
    bool save_to(const QString& path);
    Status write_checked(const QString& path);

    Document& document_;
    Settings& settings_;
    RunState& run_state_;
    Platform& platform_;
};

} // namespace qav
