#pragma once

#include "directory/window/selection.h"
#include "tables/programming.h"

#include <QStringList>

// Turns the directory's texts into names and tags that the tables can hold.
namespace qav {

/// Turns "&amp;" into "&" and "&quot;" into an apostrophe.
QString decode_entities(QString text);

/// Decodes the entities, turns "," into ";" and double quotes into apostrophes, and deletes control
/// characters and the upper half of Windows-1252.
QString filter_sp(QString text);

/// The last steps of every alpha tag: cut to length, in upper case if that is wanted, and cleaned.
QString finished_tag(const QString& text, const ImportOptions& options);

/// The name that the options give to what is imported; empty if names are not to change.
QString create_systekst(const ImportOptions& options);

/// Gives the target bank that name.
void banknames250(const ImportOptions& options, Programming& programming);

/// The names of the first 20 ticked talkgroup categories.
QStringList group_names(const ImportSelection& selection);

struct FrequencyGroup {
    QString text;
    int count = 0;

    bool operator==(const FrequencyGroup&) const = default;
};

/// The first 20 groups of the ticked conventional frequencies, in the order they are met.
std::vector<FrequencyGroup> build_groupienumbers250(const ImportSelection& selection);

} // namespace qav
