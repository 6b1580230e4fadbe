#pragma once

#include "tables/table.h"

namespace qav {

/// For each service tag, whether the user has switched it on and whether the county view has met it. The
/// marks are only shown: no list or import goes by them.
class TagFilters {
public:
    static constexpr int no_tag = 38;

    struct Marks {
        bool on = false;
        bool met = false;

        bool operator==(const Marks&) const = default;
    };

    /// Whether it is one of the tags 1..37 that have a name.
    static bool is_named(int tag);

    Marks operator[](int tag) const { return marks_[tag]; }

    void toggle(int tag) { marks_[tag].on = !marks_[tag].on; }
    /// Passes over a tag without a name.
    void meet(int tag);
    /// Also brings the "met" marks back to what has been seen since `forget_seen`.
    void switch_all(bool on);
    void clear_met();
    /// For a new place or system. The marks stay until `switch_all`.
    void forget_seen() { tag_seen.fill(0); }

private:
    Table<Marks, no_tag + 1> marks_;
    Table<int, no_tag> tag_seen;
};

} // namespace qav
