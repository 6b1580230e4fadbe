#pragma once

#include "tables/table.h"

#include <QString>

namespace qav {

/// The columns that a new channel can get a default value for, in the order of defdata.ini.
enum class DefaultColumn { trunk, delay, beep_alert, tone, lockout, attenuator, line_out };

/// All that the user has set up, with the values of a first start. Each `cfg_` member is the setup.ini key
/// of that name. They stay numbers because the file can hold any; a switch is on when it is 1.
struct Settings {
    Settings();

    // The editor
    int cfg_ffont = 1;    ///< tags in a fixed-width font
    int cfg_zero = 0;     ///< hide the leading zeros of frequencies
    int cfg_align = 0;    ///< grid text: 0 left, 1 centre, 2 right
    int cfg_shiftdir = 0; ///< reverse the channel shift
    int cfg_expert = 0;   ///< no "Are you sure?"
    int cfg_option4 = 0;  ///< no question at exit
    int cfg_option9 = 0;  ///< Easy Tag lists
    int cfg_window = 0;   ///< remember the main window's place
    int cfg_tabwidth = 0; ///< remember the column widths
    int cfg_toolbar = 1;
    int cfg_helpbar = 1;

    // Frequency entry
    int cfg_bandplan = 1; ///< see `entry_bandplan`
    int cfg_round = 1;    ///< round to the band plan's step
    int cfg_option3 = 0;  ///< band-plan check before every upload
    int cfg_option11 = 1; ///< 7.5 kHz steps on VHF
    int cfg_option12 = 0; ///< step logic

    // Files
    int cfg_savenames = 1; ///< bank names go into the memory file
    int cfg_cleartag = 0;  ///< File New resets the bank names
    int cfg_remtags = 1;   ///< bank names carry over to the next run
    int cfg_remtrunk = 1;  ///< trunk types too
    int cfg_loadlast = 0;  ///< reopen the last file
    int cfg_backena = 1;
    int cfg_backupdelay = 30; ///< minutes
    QString open_dir;
    QString save_dir;
    QString back_dir;

    // The scanner link
    int com_port = 1;
    int com_baud = 19200;
    int com_usbc = 0;     ///< longer pauses, for USB adapters
    int cfg_delay1 = 100; ///< ms between commands at 19200 baud and above
    int cfg_delay2 = 200; ///< at 9600 baud
    int cfg_delay3 = 400; ///< at 4800 baud
    int cfg_synctagsr = 1;
    int cfg_synctagst = 1; ///< send bank tags and priority channels
    int cfg_linkbank = 0;  ///< send the active banks
    int cfg_delid = 1;     ///< delete empty talkgroup slots
    int cfg_textra = 0;    ///< send the talkgroups' record flags
    int cfg_9khz = 0;      ///< key frequencies in
    int cfg_option2 = 0;   ///< key them in where the band plan calls for it
    int cfg_option8 = 0;   ///< send no trunk type with the channels
    int cfg_option10 = 0;

    // The Virtual Control
    int cfg_qview = 1;  ///< always on top
    int cfg_vstart = 0; ///< open at start
    int cfg_vpos = 0;   ///< remember its place
    int cfg_vcm = 0;    ///< run beside the editor

    // The tools
    int cfg_copytags = 0;
    int cfg_findoptie0 = 0;
    int cfg_findoptie1 = 0;
    Table<int, 11, DefaultColumn> defdata_use;
    Table<int, 11, DefaultColumn> defdata_values; ///< a position in the column's list of choices

    // Only carried from run to run
    int cfg_model = 0;
    int cfg_smart = 0;
    int cfg_confirm = 0;
    int cfg_option1 = 0;
    int cfg_option5 = 0;
    int cfg_option6 = 0;
    int cfg_option7 = 0;
    int cfg_vcstat = 0;
    int cfg_delay4 = 100;
    int cfg_findoptie2 = 0;
    int cfg_infob = 0;
    int cfg_enc1 = 1;
    int cfg_enc2 = 1;
    int cfg_enc3 = 1;
    int cfg_enc4 = 1;
    int cfg_val2 = 200;
    int cfg_val3 = 0;

    bool operator==(const Settings&) const = default;
};

} // namespace qav
