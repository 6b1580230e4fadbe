#pragma once

#include <QString>

#include <optional>
#include <span>

// The codes that a channel's fields hold, and the texts that they stand for. Each `..._text` gives the
// empty text for a code that is not listed; each `..._code` gives nothing for a text that is not.
namespace qav {

struct Code {
    const char* code;
    const char* text; ///< in the grid, the CSV file and the printout
    const char* wire; ///< in the command that sets it
};

inline constexpr Code switches[] = {{"0", "Off", "F"}, {"1", "On", "N"}};

inline constexpr Code modes[] = {
    {"0", "FM", "FM"}, {"1", "WFM", "WFM"}, {"2", "AM", "AM"}, {"3", "NFM", "NFM"}};

inline constexpr Code steps[] = {
    {"0", "5.0", "5K"},     {"1", "7.5", "7.5K"}, {"2", "10.0", "10K"},   {"3", "12.5", "12.5K"},
    {"4", "25.0", "25K"},   {"5", "50.0", "50K"}, {"6", "100.0", "100K"}, {"7", "Auto", "AUTO"},
    {"8", "6.25", "6.25K"}, {"9", "20.0", "20K"},
};

/// A search range holds positions in these lists.
inline constexpr const char* search_modes[] = {"-", "AM", "FM", "WFM", "NFM", "Auto"};
inline constexpr const char* search_steps[] = {"-", "5", "7.5", "10", "12.5", "25", "50", "100", "Auto"};

/// Tone codes 1..50, in Hz.
inline constexpr const char* ctcss_tones[] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

/// Tone codes 51..154.
inline constexpr const char* dcs_codes[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

constexpr int first_ctcss_tone = 1;
constexpr int first_dcs_tone = first_ctcss_tone + int(std::size(ctcss_tones));
constexpr int last_tone = first_dcs_tone + int(std::size(dcs_codes)) - 1;

/// For a code that is a position in the list.
QString listed_text(std::span<const char* const> texts, QStringView code);

QString on_off_text(QStringView code);
std::optional<QString> on_off_code(QStringView text);

QString mode_text(QStringView code);
std::optional<QString> mode_code(QStringView text);

QString step_text(QStringView code);
std::optional<QString> step_code(QStringView text);

/// "None" for "0". The scanner has one delay, of 2 s, so all of "1".."7" are "2".
QString delay_text(QStringView code);

/// Goes by the code's numeric value: "None" for 0, else the CTCSS tone or the DCS code.
QString tone_text(QStringView code);
std::optional<QString> tone_code(QStringView text);

} // namespace qav
