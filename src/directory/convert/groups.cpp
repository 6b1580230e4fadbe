/*
 * Gives each name a group number, opening new groups until the capacity is reached, and counts the
 * members as they come.
 */
#include "directory/convert/groups.h"

namespace qav::convert {

std::optional<Groups::Place> Groups::add(const QString& name)
{
    qsizetype group = names_.indexOf(name);
    if (group < 0) {
        if (names_.size() < capacity_) {
            names_ << name;
            counts_.push_back(0);
        } else if (overflow_ == Overflow::left_out) {
            return std::nullopt;
        }
        // Either the group just opened or, once all are taken, the last one.
        group = names_.size() - 1;
    }
    return Place{int(group), ++counts_.at(std::size_t(group))};
}

} // namespace qav::convert
