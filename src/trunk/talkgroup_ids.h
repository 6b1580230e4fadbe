#pragma once

#include "tables/trunk_tables.h"

// The forms of a talkgroup ID. Each `format_` turns what was typed into what is stored; an ID that cannot
// be repaired becomes "0" or empty.
namespace qav {

/// As typed, or an individual call "i00005".
QString format_type1_id(const QString& text);
/// "000123", or an individual call "700005".
QString format_type2_id(const QString& text);
/// "AA-FFS", a decimal ID as typed, or an individual call "i00005".
QString format_edacs_id(const QString& text);
/// "AHHUUU": area, home repeater and user.
QString format_ltr_id(const QString& text);

/// The format of the type, if it has one. An empty ID stays empty: "0" would delete a slot on the scanner.
QString format_tg_id(TrunkType type, const QString& text);

/// The same for a text that may have been pasted or loaded, with blanks or foreign characters around it.
QString normalize_tg_id(TrunkType type, const QString& text);

/// Whether the character can be typed into an ID.
bool is_id_character(TrunkType type, QChar c);

/// Whether the ID can go to the scanner as one argument: up to six characters that an ID of the type can
/// hold. A type without a form of its own may hold those of any.
bool is_sendable_id(TrunkType type, QStringView id);

struct IdHelp {
    QString type_line;
    QString format_line;
};

/// Both lines are empty for a type that has no help.
IdHelp id_help(TrunkType type);

} // namespace qav
