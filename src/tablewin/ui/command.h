#pragma once

namespace qav {

/// All that the main window's menus and toolbars can ask for.
enum class Command {
    none,
    // File
    new_file, open, save, save_as, import_icf, import_channels, import_talkgroups, open_780, export_csv, print,
    import_text, frequency_catcher, exit,
    // Edit
    undo, cut, copy, paste, clear_cells, cut_lines, copy_lines, paste_lines, move_channels, move_banks, shift_up,
    shift_down, select_all, find, replace, clear_bank,
    // View
    toggle_toolbars, reset_table_width,
    // Options
    clear_lines, insert_line, remove_empty_lines, remove_lines, clear_lockouts, fill_down, fill_series,
    empty_status, duplicates_in_bank, duplicates_in_all, duplicates_with_tone, remove_duplicates, sort_ascending,
    sort_descending, easy_fill, check_table, bandplan_bank, bandplan_all, center_tags, trim_tags,
    // The scanner
    read_scanner, send_scanner, virtual_control, direct_tune, priority_channels, scanner_options, serial_setup,
    directory_import, talkgroups, trunk_settings, search_ranges,
    // Setup
    bank_tags, active_banks, default_data, software_setup,
    // Help
    manual, shortcuts, about, popup_hint,
};

} // namespace qav
