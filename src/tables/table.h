#pragma once

#include <algorithm>
#include <vector>

namespace qav {

/// A fixed number of items, indexed by number or by an enum. An index out of bounds is a fault in the
/// program and throws, so numbers from files and users are checked with `has` first.
template <class T, int count, class Index = int>
class Table {
public:
    Table() = default;
    // No moves: a table never loses its items.
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;

    static constexpr int size() { return count; }
    static constexpr bool has(int index) { return index >= 0 && index < count; }

    T& operator[](Index index) { return items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](Index index) const { return items_.at(static_cast<std::size_t>(index)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void fill(const T& value) { std::ranges::fill(items_, value); }

    bool operator==(const Table&) const = default;

private:
    std::vector<T> items_ = std::vector<T>(count);
};

} // namespace qav
