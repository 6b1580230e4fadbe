#pragma once

#include "platform/cell_grid.h"
#include "startup/settings.h"
#include "tables/document.h"
#include "tablewin/columns.h"
#include "tablewin/easy_tags.h"

#include <optional>

namespace qav {

/// The bank on display: a grid of texts that is the working copy of its channels, and each bank's undo.
///
/// Only what the user has edited is ever stored, so a value that the grid cannot show survives being viewed.
class Sheet final : public QObject, public Document::Editor {
    Q_OBJECT

public:
    /// Becomes the document's editor, and shows the first bank.
    Sheet(Document& document, Programming& programming, const Settings& settings);
    ~Sheet() override;

    CellGrid& grid() { return grid_; }
    const CellGrid& grid() const { return grid_; }
    const Column& current_column() const { return column_at(grid_.current().column); }

    /// 0..9, or the dummy bank.
    int cur_bank() const { return cur_bank_; }
    void switch_bank(int bank);

    void grid_to_bank() override;
    void undo_snapshot() override;
    void tables_replaced() override;
    void show_bank() override;

    /// Puts back the bank's last snapshot, if it has one.
    void undo();
    /// Runs a Memory Manager, from within a change. Undo restores a single bank, which would lose or double
    /// the channels that went from one to another; so if several banks change, their snapshots are dropped.
    void rearrange(const std::function<void()>& manager);
    /// The dummy bank is never saved, so its edits do not count.
    void mark_changed();
    /// Lets two channels trade places in the grid.
    void swap_rows(int a, int b);

    const EasyTags& easy_tags() const { return easy_tags_; }
    void add_easy_tag(const QString& tag) { add_easy_tag(tag, cur_bank_); }

    // For the rules that work on the sheet. The tables lack what was typed since the last store.
    Document& document() { return document_; }
    const Programming& programming() const { return programming_; }
    const Settings& settings() const { return settings_; }

signals:
    /// The grid has been filled from the tables.
    void shown();
    /// Another cell, selection or bank.
    void moved();
    void bank_switched();
    /// False after an Undo or a dropped snapshot, true again with the next snapshot.
    void undo_offered(bool offered);

private:
    /// A grid row's link to the table.
    struct Line {
        Channel origin; ///< as it was when shown
        Table<QString, data_cols + 1> shown;
        bool edited = false; ///< since the last store
        /// As it was stored, if it had no frequency then. Such a channel shows as an empty row, so a redraw
        /// leaves the row alone while the table still holds this: a save must not wipe tags typed ahead.
        std::optional<Channel> unfinished;
    };

    void note_edit(Cell cell);
    void store_line(int row);
    void show_line(int row);
    void add_easy_tag(const QString& tag, int bank);
    void collect_easy_tags(int bank);

    Document& document_;
    Programming& programming_;
    const Settings& settings_;
    CellGrid grid_{chans_per_bank, data_cols};
    Table<Line, chans_per_bank + 1> lines_;
    Table<std::optional<Bank>, dummy_bank + 1> undo_copy_;
    EasyTags easy_tags_;
    int cur_bank_ = 0;
    bool showing_ = false;
};

/// Which banks are in use: "1-2-3-4-5-6-7-8-9-10-D" if all are.
QString bank_map(const Programming& programming);

} // namespace qav
