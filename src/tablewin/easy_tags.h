#pragma once

#include "tables/programming.h"

#include <QStringList>

namespace qav {

/// The tags that have been used, to be offered again: those of all banks, and those of each.
class EasyTags {
public:
    void add_easy_tag(const QString& tag, int bank);

    const QStringList& all() const { return all_; }
    /// The dummy bank has no list of its own.
    const QStringList& of_bank(int bank) const { return banks_[bank]; }

private:
    QStringList all_;
    Table<QStringList, numbanks> banks_;
};

} // namespace qav
