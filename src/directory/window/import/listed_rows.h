#pragma once

#include "directory/window/selection.h"

// How listed rows read as tags, IDs and tones, for this scanner and for the other models alike.
namespace qav {

QString frequency_tag(const ListedFrequency& row, const ImportOptions& options);

/// The CTCSS tone or DCS code in one of the directory's tone texts: "136.5", "023". Empty for any other.
QString tone_number(const QString& text);

/// The decimal ID, or else the subfleet text; empty if that holds what no ID can. LTR IDs get their zeros.
QString talkgroup_id(const ListedTalkgroup& row, const TrunkInfo& system);

/// Without entities and double quotes.
QString talkgroup_description(const ListedTalkgroup& row);

QString talkgroup_tag(const ListedTalkgroup& row, const ImportOptions& options);

/// Whether the options for primary and alternate control channels leave a site's other frequencies out.
bool control_channels_only(const ImportSelection& selection);

bool is_wanted_control(const ListedSiteFrequency& row, const ImportOptions& options);

} // namespace qav
