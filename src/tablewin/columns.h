#pragma once

#include "tables/channel.h"

#include <QStringList>

namespace qav {

/// How a column's cells get their text.
enum class Entry { typed, options, list };

struct Column {
    Field field;
    Entry entry;
    const char* header;
    const char* width_template; ///< a text as wide as the column is at first
    const char* help;
};

/// The grid's columns are 1..`data_cols`.
constexpr int data_cols = 11;
/// Beep Alert, which this scanner lacks. Files and the clipboard still carry it.
constexpr int hidden_column = 6;

const Column& column_at(int number);
int column_of(Field field);

/// The option buttons or the list entries of a column, in their order.
QStringList choices(Field field);

} // namespace qav
