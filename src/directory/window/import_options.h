#pragma once

#include <QString>

#include <array>

namespace qav {

constexpr int bank_name_length = 16;

/// What an import calls the bank: as before, after the system, agency or county, or as the user typed.
enum class BankNaming { unchanged, directory_name, custom };

/// The choices in the import window, with the values of a first start.
struct ImportOptions {
    // Alpha tags
    bool remove_spaces = true;   ///< from descriptions that are too long for a tag
    bool use_alpha_tag = true;   ///< the directory's short tag, where it has one
    bool keep_short_tags = true; ///< "Do not modify tags smaller than 16 characters"
    bool upper_case = false;

    // Trunked systems
    bool use_tag_filters = false;
    bool primary_control = true; ///< import the primary control channels
    bool alternate_control = true;

    // The target
    int bank = 0;
    BankNaming naming = BankNaming::directory_name;
    /// The Import command puts the cleaned name of the system, agency or county here.
    QString directory_name;
    QString custom_name;
    QString start_channel; ///< as typed

    // For other scanner models only
    bool all_control = false;
    bool edacs_to_afs = true;
    bool dav96 = false;
    bool rename_scan_lists = false;
    bool import_gps = true;
    bool scan_list_per_category = false; ///< else all go into `scan_lists`
    std::array<bool, 20> scan_lists{};
    int list_offset = 0; ///< 30 rows for each list before the chosen one
    int quick_key = -1;  ///< -1 for "None"
    /// The service tags for entries that have none; 0 leaves them untagged.
    int untagged_conventional = 0;
    int untagged_talkgroup = 0;

    /// "-1-4" if lists 1 and 4 are ticked.
    QString scan_list_text() const;

    bool operator==(const ImportOptions&) const = default;
};

} // namespace qav
