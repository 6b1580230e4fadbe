/*
 * Loads and stores what setup.ini, com898.ini and the registry hold of the settings. One table
 * ties each [setup] key to its member and kind, and both the reader and the writer walk it, so a
 * new key there takes one more row. Loading starts from the defaults, takes the folders, then
 * setup.ini, then com898.ini, whose USB switch overrides delays read before it. A port out of
 * range fails the whole load.
 */
#include "startup/settings_files.h"

#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/port.h"
#include "platform/registry.h"
#include "platform/text_file.h"

namespace qav {
namespace {

// The kind mostly rules writing. Reading looks at it only to skip the flags for one run and does
// not check the value: a flag of 7 is loaded as 7 and written back as 0.
enum class Kind {
    flag,
    flag_for_one_run, ///< written, but off at every start
    one_of_three,     ///< no line is written for a value outside 0..2
    number,
    never_written,
};

// The pointer to a member lets one loop reach any number in Settings. A row that names no kind is
// a flag.
struct Key {
    const char* name;
    int Settings::*value;
    Kind kind = Kind::flag;
};

/// Section [setup], in the order of the file.
constexpr Key setup_keys[] = {
    {"ffont", &Settings::cfg_ffont},
    {"model", &Settings::cfg_model, Kind::one_of_three},
    {"9khz", &Settings::cfg_9khz, Kind::flag_for_one_run},
    {"smart", &Settings::cfg_smart, Kind::flag_for_one_run},
    {"round", &Settings::cfg_round},
    {"zero", &Settings::cfg_zero},
    {"bandplan", &Settings::cfg_bandplan, Kind::number},
    {"savenames", &Settings::cfg_savenames},
    {"cleartag", &Settings::cfg_cleartag},
    {"window", &Settings::cfg_window},
    {"toolbar", &Settings::cfg_toolbar},
    {"helpbar", &Settings::cfg_helpbar},
    {"synctagsr", &Settings::cfg_synctagsr},
    {"synctagst", &Settings::cfg_synctagst},
    {"remtags", &Settings::cfg_remtags},
    {"copytags", &Settings::cfg_copytags},
    {"shiftdir", &Settings::cfg_shiftdir},
    {"confirm", &Settings::cfg_confirm},
    {"delid", &Settings::cfg_delid},
    {"textra", &Settings::cfg_textra},
    {"loadlast", &Settings::cfg_loadlast},
    {"tabwidth", &Settings::cfg_tabwidth},
    {"linkbank", &Settings::cfg_linkbank},
    {"option1", &Settings::cfg_option1},
    {"option2", &Settings::cfg_option2, Kind::flag_for_one_run},
    {"option3", &Settings::cfg_option3},
    {"option4", &Settings::cfg_option4},
    {"option5", &Settings::cfg_option5},
    {"option6", &Settings::cfg_option6},
    {"option7", &Settings::cfg_option7, Kind::flag_for_one_run},
    {"option8", &Settings::cfg_option8},
    {"option9", &Settings::cfg_option9},
    {"option10", &Settings::cfg_option10},
    {"option11", &Settings::cfg_option11},
    {"option12", &Settings::cfg_option12},
    {"vcstat", &Settings::cfg_vcstat},
    {"align", &Settings::cfg_align, Kind::one_of_three},
    {"expert", &Settings::cfg_expert},
    {"delay1", &Settings::cfg_delay1, Kind::number},
    {"delay2", &Settings::cfg_delay2, Kind::number},
    {"delay3", &Settings::cfg_delay3, Kind::number},
    {"delay4", &Settings::cfg_delay4, Kind::number},
    {"backupdelay", &Settings::cfg_backupdelay, Kind::number},
    {"backena", &Settings::cfg_backena},
    {"findoptie0", &Settings::cfg_findoptie0},
    {"findoptie1", &Settings::cfg_findoptie1},
    {"findoptie2", &Settings::cfg_findoptie2},
    {"qview", &Settings::cfg_qview},
    {"vstart", &Settings::cfg_vstart},
    {"vpos", &Settings::cfg_vpos},
    {"infob", &Settings::cfg_infob, Kind::flag_for_one_run},
    {"vcm", &Settings::cfg_vcm},
    {"enc1", &Settings::cfg_enc1},
    {"enc2", &Settings::cfg_enc2},
    {"enc3", &Settings::cfg_enc3},
    {"enc4", &Settings::cfg_enc4},
    {"remtrunk", &Settings::cfg_remtrunk, Kind::never_written},
};

// Loading and write_folders() share these names, so a folder is looked up under the name it was
// stored by.
constexpr std::pair<const char*, QString Settings::*> folder_values[] = {
    {"opendir", &Settings::open_dir},
    {"savedir", &Settings::save_dir},
    {"backdir", &Settings::back_dir},
};

// A missing key keeps the value that is already there, but a key whose text yields no number sets
// it to 0, not to the default. "delay1=abc" thus gives 0, which the clamp in read_setup_ini()
// lifts to 25.
void read_number(const IniFile& file, const char* section, const char* key, int& value)
{
    if (const auto text = file.value(section, key))
        value = leading_int16(*text).value_or(0);
}

void read_setup_ini(const ProgramFolder& folder, Settings& settings)
{
    const IniFile file(folder.file("setup.ini"));
    for (const Key& key : setup_keys)
        if (key.kind != Kind::flag_for_one_run)
            read_number(file, "setup", key.name, settings.*key.value);
    read_number(file, "cputune", "val2", settings.cfg_val2);

    // Out of range, this one returns to its default of 200, while the delays below move to the
    // nearest limit: a delay1 of 10 becomes 25, and 5000 becomes 1000.
    if (settings.cfg_val2 < 100 || settings.cfg_val2 > 1000)
        settings.cfg_val2 = Settings().cfg_val2;
    settings.cfg_delay1 = std::clamp(settings.cfg_delay1, 25, 1000);
    settings.cfg_delay2 = std::clamp(settings.cfg_delay2, 100, 1000);
    settings.cfg_delay3 = std::clamp(settings.cfg_delay3, 200, 1000);
    settings.cfg_delay4 = std::clamp(settings.cfg_delay4, 50, 1000);
    // The same 1 to 99 as the scroll bar in the software setup.
    settings.cfg_backupdelay = std::clamp(settings.cfg_backupdelay, 1, 99);
}

void read_com_ini(const ProgramFolder& folder, Settings& settings)
{
    const IniFile file(folder.file("com898.ini"));
    read_number(file, "com", "port", settings.com_port);
    read_number(file, "com", "usbc", settings.com_usbc);
    // Not through read_number(), because a speed such as 38400 is beyond the 16-bit limit of
    // 32767.
    if (const auto baud = file.value("com", "baud"))
        settings.com_baud = leading_int(*baud);
    // This replaces delays 1 to 3 from setup.ini, so read_setup_ini() has to run first. With a USB
    // adapter, what that file says about them has no effect.
    if (settings.com_usbc == 1)
        reset_delays(settings, true);
}

// An empty result means that the key gets no line, and the next load then keeps its default. A
// flag of 5 is written as 0, a number of -3 as 0, and a 3 for one of three choices not at all.
std::optional<int> written_value(Kind kind, int value)
{
    switch (kind) {
    case Kind::flag:
    case Kind::flag_for_one_run: return value == 1 ? 1 : 0;
    case Kind::one_of_three: return value >= 0 && value <= 2 ? std::optional(value) : std::nullopt;
    case Kind::number: return std::max(value, 0);
    case Kind::never_written: break;
    }
    return std::nullopt;
}

QString key_line(const char* key, int value)
{
    return QString("%1=%2").arg(key).arg(value);
}

} // namespace

Result<Settings> load_settings(const ProgramFolder& folder)
{
    Settings settings;
    for (const auto& [name, value] : folder_values)
        settings.*value = ReadSetting(name, folder.path());
    read_setup_ini(folder, settings);
    read_com_ini(folder, settings);

    // Checked last and not clamped: a wrong port is reported to the caller, and none of the loaded
    // settings are returned.
    if (settings.com_port < Ports::first || settings.com_port > Ports::last)
        return Error{
            QString("The comport setting in the communication .ini file is wrong. Value is set at: %1. "
                    "Value must be between 1 and 19. Please run the commmunication setup program.")
                .arg(settings.com_port)};
    return settings;
}

Status write_setup_ini(const ProgramFolder& folder, const Settings& settings)
{
    QStringList lines{"[setup]"};
    for (const Key& key : setup_keys)
        if (const auto value = written_value(key.kind, settings.*key.value))
            lines << key_line(key.name, *value);
    lines << "[cputune]" << key_line("val2", settings.cfg_val2) << key_line("val3", settings.cfg_val3);
    return write_lines(folder.file("setup.ini"), lines);
}

// The port comes separately because com_port in the settings is a whole number and has lost the
// fraction.
Status write_com_ini(const ProgramFolder& folder, double port, const Settings& settings)
{
    return write_lines(folder.file("com898.ini"),
                       {"[com]", "port=" + number_text(port), key_line("baud", settings.com_baud),
                        key_line("usbc", settings.com_usbc)});
}

void write_folders(const Settings& settings)
{
    QList<std::pair<QString, QString>> folders;
    for (const auto& [name, value] : folder_values)
        folders.append({name, settings.*value});
    write_settings(folders);
}

// Only the first delay depends on the adapter. The other values repeat the initialisers in
// Settings and must change together with them; delay 4 is left alone.
void reset_delays(Settings& settings, bool usb)
{
    settings.cfg_delay1 = usb ? 200 : 100;
    settings.cfg_delay2 = 200;
    settings.cfg_delay3 = 400;
}

} // namespace qav
