#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace qav::convert {

/// Sorts items into a limited number of groups by name, in the order in which the names first come up.
/// The empty name is a name like any other.
class Groups {
public:
    /// What becomes of an item with a new name when all groups are taken.
    enum class Overflow { left_out, into_last };

    struct Place {
        int group;  ///< from 0
        int member; ///< from 1: the first member opens its group
    };

    explicit Groups(int capacity, Overflow overflow = Overflow::left_out)
        : capacity_(capacity), overflow_(overflow)
    {
    }

    std::optional<Place> add(const QString& name);

    const std::vector<int>& counts() const { return counts_; }

private:
    int capacity_;
    Overflow overflow_;
    QStringList names_;
    std::vector<int> counts_;
};

} // namespace qav::convert
