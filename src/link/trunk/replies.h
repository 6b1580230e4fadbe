#pragma once

#include "tables/trunk_tables.h"

#include <optional>

// What the replies to the trunk commands say, in the tables' codes. Each looks for its item in a text that
// may hold any number of replies, and gives nothing if the item is not there, or not whole.
namespace qav {

/// The code; a type that is not known, and the lack of one, stay the text that they are.
std::optional<QString> parse_trunk_type(const QString& replies, int bank);

/// "C B4" for row 14 of bank C.
QString talkgroup_position(int bank, int row);
/// Empty for an empty slot.
std::optional<QString> parse_id(const QString& replies, int bank, int row);

/// "0" off, else the plan or "1".
std::optional<QString> parse_control_channel(const QString& replies);
std::optional<QString> parse_switch(const QString& replies, const QString& name);

struct BaseOffset {
    QString base;
    QString step;
    QString offset;
};

QString ask_base_offset(int bank, int row);
std::optional<BaseOffset> parse_base_offset(const QString& replies, int bank, int row);

QString ask_fleet_block(int bank, int block);
/// Two digits.
std::optional<QString> parse_fleet_block(const QString& replies, int bank, int block);

} // namespace qav
