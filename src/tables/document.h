#pragma once

#include "tables/programming.h"

#include <functional>

namespace qav {

/// The programming that is being edited, with its file name and changed flag.
///
/// The user's latest typing lives only in the grid, so this is the one door to the tables: it stores the
/// grid before anyone reads or changes them, and afterwards marks the data changed and redraws.
class Document {
public:
    /// The grid, as the door sees it.
    class Editor {
    public:
        virtual ~Editor() = default;
        /// Stores what was typed into the tables.
        virtual void grid_to_bank() = 0;
        /// Keeps the bank shown for Undo.
        virtual void undo_snapshot() = 0;
        /// The tables hold another programming now, to which snapshots and tag lists do not belong.
        virtual void tables_replaced() = 0;
        /// Redraws all that shows the tables, bank names included.
        virtual void show_bank() = 0;
    };

    using Change = std::function<void(Programming&)>;

    static constexpr auto untitled = "Untitled";

    explicit Document(Programming& programming) : programming_(programming) {}

    void set_editor(Editor* editor) { editor_ = editor; }

    /// The tables with all that was typed. During a change the grid is stale, and is not stored.
    const Programming& read();

    /// Runs `change`, which may be a modal dialog. The data counts as changed if what a memory file
    /// keeps is different afterwards.
    void change(const Change& change);
    /// The same, for a change that Undo can take back in the bank shown.
    void change_with_undo(const Change& change);
    /// For File New, File Open and a read of the scanner to call from within their change, once the old
    /// programming is gone. `changed` is what the flag is then, whatever the change goes on to do.
    void replaced(const QString& file_name, bool changed);

    bool data_changed() const { return data_changed_; }
    void mark_changed() { data_changed_ = true; }
    void saved_as(const QString& file_name);

    const QString& file_name() const { return file_name_; }
    bool is_untitled() const { return file_name_ == untitled; }
    /// Called whenever the file name is set.
    std::function<void()> on_named;

private:
    void set_file_name(const QString& file_name);

    Programming& programming_;
    Editor* editor_ = nullptr;
    QString file_name_ = untitled;
    bool data_changed_ = false;
    bool changing_ = false;
    bool replaced_ = false;
};

} // namespace qav
