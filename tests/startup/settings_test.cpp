/*
 * Pins how settings and table data travel between small text files, the registry and the
 * structures in memory. Tests put raw bytes into a sandbox folder and compare the loaded fields,
 * or write fields out and compare the resulting text, which fixes both the tolerance for odd input
 * and the output format. Both suites share one fixture, whose settings, programming and messages
 * live on between the cases of a test, so a later case must overwrite what an earlier one left.
 * Replacements counts from its construction on and has to exist before the write it observes.
 */
#include "platform/registry.h"
#include "startup/data_files.h"
#include "startup/settings_files.h"
#include "support/sandbox.h"
#include "tables/bandplans.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace qav {

using SettingsFiles = test::SandboxTest;

// An empty folder is no error: load_settings succeeds with the defaults, and the backup folder
// becomes the test's own directory. Writing them straight out means that a changed default, key or
// order of keys shows up here.
TEST_F(SettingsFiles, OfAFirstRunHoldTheDefaults)
{
    const auto loaded = load_settings(platform.folder);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->back_dir, directory.path());
    ASSERT_TRUE(write_setup_ini(platform.folder, *loaded));

    // Each space stands for a line end and becomes CR LF in the comparison; the one at the very
    // end closes the last line. No key or value in this text may therefore hold a space of its
    // own.
    QByteArray expected =
        "[setup] ffont=1 model=0 9khz=0 smart=0 round=1 zero=0 bandplan=1 savenames=1 cleartag=0 window=0 "
        "toolbar=1 helpbar=1 synctagsr=1 synctagst=1 remtags=1 copytags=0 shiftdir=0 confirm=0 delid=1 "
        "textra=0 "
        "loadlast=0 tabwidth=0 linkbank=0 option1=0 option2=0 option3=0 option4=0 option5=0 option6=0 "
        "option7=0 "
        "option8=0 option9=0 option10=0 option11=1 option12=0 vcstat=0 align=0 expert=0 delay1=100 "
        "delay2=200 "
        "delay3=400 delay4=100 backupdelay=30 backena=1 findoptie0=0 findoptie1=0 findoptie2=0 qview=1 "
        "vstart=0 "
        "vpos=0 infob=0 vcm=0 enc1=1 enc2=1 enc3=1 enc4=1 [cputune] val2=200 val3=0 ";
    EXPECT_EQ(contents("setup.ini"), expected.replace(" ", "\r\n"));
}

TEST_F(SettingsFiles, AreClampedAsTheyAreRead)
{
    // Where the result differs from the default, the line was surely read: delay1 starts at 100,
    // yet 10 gives 25. A value out of range need not land on the nearest bound: 5000 for delay3 is
    // cut to 1000, but 99999 for delay2 gives 100. Of 12abc the leading digits count, and an empty
    // value means 0, not the default of 1 that round has. A key in a foreign section, like zero
    // under [other], has no effect.
    const struct {
        QByteArray line;
        int Settings::*setting;
        int expected;
    } cases[] = {
        {"delay1=10", &Settings::cfg_delay1, 25},
        {"DELAY3 = 5000", &Settings::cfg_delay3, 1000},
        {"delay2=99999", &Settings::cfg_delay2, 100},
        {"backupdelay=0", &Settings::cfg_backupdelay, 1},
        {"backupdelay=12abc", &Settings::cfg_backupdelay, 12},
        {"round=", &Settings::cfg_round, 0},
        {"smart=1", &Settings::cfg_smart, 0},
        {"9khz=1", &Settings::cfg_9khz, 0},
        {"remtrunk=0", &Settings::cfg_remtrunk, 0},
        {"[cputune]\nval2=50", &Settings::cfg_val2, 200},
        {"[cputune]\nval2=300", &Settings::cfg_val2, 300},
        {"[other]\nzero=1", &Settings::cfg_zero, 0},
    };
    for (const auto& [line, setting, expected] : cases) {
        // The file and section names are capitalised differently from what write_setup_ini
        // produces, so every case also relies on load_settings matching both regardless of case.
        write("SETUP.INI", "[Setup]\n" + line);
        EXPECT_EQ(*load_settings(platform.folder).*setting, expected) << line.data();
    }
}

TEST_F(SettingsFiles, KeepTheirValuesBehindAByteOrderMark)
{
    // If the three bytes of the mark were taken as part of the first line, [setup] would not be
    // recognised and zero would fall back to its default of 0.
    write("setup.ini", "\xEF\xBB\xBF[setup]\r\nzero=1\r\n");
    ASSERT_TRUE(write_setup_ini(platform.folder, *load_settings(platform.folder)));
    EXPECT_THAT(contents("setup.ini"), HasText("\nzero=1\r"));
}

TEST_F(SettingsFiles, WriteOnlyValuesThatTheirKeysAllow)
{
    // A bad model is left out of the file altogether, while a bad bandplan or zero is written as
    // 0. For bandplan that is not the default, which is 1.
    settings.cfg_model = 3;
    settings.cfg_bandplan = -1;
    settings.cfg_zero = 2;
    ASSERT_TRUE(write_setup_ini(platform.folder, settings));
    EXPECT_THAT(contents("setup.ini"), testing::AllOf(testing::Not(HasText("model")),
                                                      HasText("\nbandplan=0\r"), HasText("\nzero=0\r")));
}

TEST_F(SettingsFiles, GiveAUsbAdapterItsLongerPauses)
{
    write("setup.ini", "[setup]\r\ndelay1=50\r\n");
    // The adapter flag in com898.ini reaches over into a setting of the other file: with usbc=1
    // the delay1 of 50 loaded from setup.ini is raised to 200.
    write("com898.ini", "[com]\r\nport=19\r\nbaud=57600\r\nusbc=1\r\n");
    const auto loaded = load_settings(platform.folder);
    EXPECT_EQ(std::tuple(loaded->com_port, loaded->com_baud, loaded->cfg_delay1), std::tuple(19, 57600, 200));
}

TEST_F(SettingsFiles, RefuseAPortThatCannotExist)
{
    // The nearest values on either side of the valid range of 1 to 19. The error repeats the value
    // as it stood in the file.
    for (const QByteArray port : {"0", "20"}) {
        write("com898.ini", "[com]\r\nport=" + port);
        EXPECT_EQ(load_settings(platform.folder).error().text,
                  "The comport setting in the communication .ini file is wrong. Value is set at: " + port +
                      ". Value must be between 1 and 19. Please run the commmunication setup program.");
    }
}

/// Counts how often a file in the folder is made or replaced by another, as a safe write does.
class Replacements {
public:
    // Non-blocking, so that reading an empty queue returns at once instead of waiting for an event
    // that may never come.
    explicit Replacements(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK))
    {
        // A watch can only be set on a folder that exists, and on a first run nothing has made it
        // yet.
        QDir().mkpath(folder);
        // Creation and renaming onto a name are reported, but rewriting an existing file in place
        // is not, so such a write would count as 0.
        inotify_add_watch(watch_, qPrintable(folder), IN_CREATE | IN_MOVED_TO);
    }
    ~Replacements() { close(watch_); }
    // The descriptor has one owner; a copy would close it a second time.
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;

    /// Since the last call.
    int of(const QString& name) const
    {
        int count = 0;
        // The buffer is read through inotify_event pointers and needs that type's alignment. It
        // must also hold at least one event with the longest file name, or the read would fail.
        alignas(inotify_event) char events[4096];
        // One read returns only whole events, as many as fit, so reading goes on until the queue
        // is empty and read gives -1. That also makes the next call start from zero.
        for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The whole name has to match, so the lock file beside it, QAV898TB.conf.lock, is
                // not counted. An event with len 0 carries no name to compare.
                count += event->len > 0 && name == event->name;
                // Events vary in length, since len includes the null bytes that pad the name.
                // QAV898TB.conf has 13 characters, padded to 16, which with the 16 bytes of the
                // fixed part puts the next event 32 bytes on.
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    int watch_;
};

TEST_F(SettingsFiles, StoreTheThreeFoldersAtOnce)
{
    const Replacements registry(path(".registry/Vorel"));
    settings.open_dir = "/open";
    settings.save_dir = "/save";
    settings.back_dir = "/back";
    write_folders(settings);
    EXPECT_EQ(registry.of("QAV898TB.conf"), 1); // a kill leaves all three, or none
    const auto loaded = load_settings(platform.folder);
    EXPECT_EQ(QStringList({loaded->open_dir, loaded->save_dir, loaded->back_dir}),
              QStringList({"/open", "/save", "/back"}));
}

TEST_F(SettingsFiles, AreNotHeldUpByALockThatAKilledExitLeft)
{
    // One lock is empty, the other names an owner. Its process id lies above the highest that
    // Linux gives out, and the host is this machine, so the owner can be seen not to be running.
    // Each case stores another folder, lest the second pass on the value left by the first.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "/killed as it began"},
        {"999999999\nqavmatic\n" + QSysInfo::machineHostName().toUtf8() + "\n", "/killed later"},
    };
    for (const auto& [lock, folder] : cases) {
        write(".registry/Vorel/QAV898TB.conf.lock", lock);
        settings.back_dir = folder;
        write_folders(settings);
        EXPECT_EQ(ReadSetting("backdir", ""), settings.back_dir);
        EXPECT_FALSE(QFile::exists(path(".registry/Vorel/QAV898TB.conf.lock")));
    }
}

using DataFiles = test::SandboxTest;

TEST_F(DataFiles, CarryTheDefaultData)
{
    read_defdata(platform.folder, settings);
    ASSERT_TRUE(write_defdata(platform.folder, settings));
    // Twenty-two lines, each a space and a number: eleven flags, then eleven values.
    EXPECT_EQ(contents("defdata.ini").replace("\r\n", ""), " 1 1 1 0 1 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0");

    // Only 15 of the 22 lines, without leading spaces. The flag 7 and the values 3 and -1 are not
    // accepted and become 0, as do the seven values that are missing.
    write("defdata.ini", QByteArray("0 1 7 0 0 0 1 0 0 0 0 1 2 3 -1").replace(" ", "\r\n"));
    read_defdata(platform.folder, settings);
    EXPECT_THAT(std::vector(settings.defdata_use.begin(), settings.defdata_use.end()),
                testing::ElementsAre(0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_THAT(std::vector(settings.defdata_values.begin(), settings.defdata_values.end()),
                testing::ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(DataFiles, CarryBankNamesAndTrunkTypes)
{
    write("names.dat", "Fire, EMS\r\n\r\n");
    write("ttype.dat", "-3\r\n15\r\n");
    read_names_dat(platform.folder, programming);
    read_ttype_dat(platform.folder, programming);
    // The file holds one name per line, so a line break inside a name would push all later names
    // down a bank. It is written as a space, and the comma in the first name comes out as a
    // semicolon.
    programming.bank_names[3] = "two\nlines";
    ASSERT_TRUE(write_names_dat(platform.folder, programming));
    ASSERT_TRUE(write_ttype_dat(platform.folder, programming));
    // The empty second line stays an empty name; only banks beyond the end of the file that was
    // read keep their default, such as "Bank: 3".
    EXPECT_EQ(contents("names.dat").replace("\r\n", "|"),
              "Fire; EMS||Bank: 3|two lines|Bank: 5|Bank: 6|Bank: 7|Bank: 8|Bank: 9|Bank: 10|Dummy|");
    EXPECT_EQ(contents("ttype.dat").replace("\r\n", "|"), "0|15|||||||||");
}

TEST_F(DataFiles, AreWindows1252UnlessMarkedAsUtf8)
{
    // The literals with a mark are split after \xBF because the C of "Caf" is a hex digit and
    // would be drawn into the escape. In the last case E9 is not valid UTF-8 where it stands, so
    // the text is read as Windows-1252, yet the mark does not end up in the name.
    const std::pair<QByteArray, QString> cases[] = {
        {"Caf\xE9 \x80", "Café €"},
        {"\xEF\xBB\xBF"
         "Caf\xC3\xA9 \xE2\x82\xAC",
         "Café €"},
        {"\xEF\xBB\xBF"
         "Caf\xE9 \x80",
         "Café €"}, // a mark that the rest belies
    };
    for (const auto& [bytes, name] : cases) {
        write("names.dat", bytes + "\r\nFire\r\n");
        read_names_dat(platform.folder, programming);
        EXPECT_EQ(programming.bank_names[0], name) << bytes.toHex().data();
        EXPECT_EQ(programming.bank_names[1], "Fire");
    }
}

TEST_F(DataFiles, KeepOfALongValueWhatItsFieldHolds)
{
    // Fifty characters, longer than any of the fields: 16 are kept of a name or tag, 4 of a trunk
    // type and 15 of a bandplan frequency. The second entry of each file shows that the surplus
    // does not spill into the next one.
    const QString long_text = QString("0123456789").repeated(5);
    const QByteArray bytes = long_text.toLatin1();
    write("names.dat", bytes + "\r\nFire\r\n");
    write("ttype.dat", bytes + "\r\n7\r\n");
    write("bandplan.dat", "FR" + bytes + " MD3 ST8\r\nFR400 MD1 ST2\r\n");
    write("search.txt", "1\n2\n3\n144,148,FM,5," + bytes + "\n108,137,AM,25,Air\n");
    read_names_dat(platform.folder, programming);
    read_ttype_dat(platform.folder, programming);
    read_bandplan_dat(platform.folder, programming, settings, messages);
    const auto presets = read_search_txt(platform.folder);

    EXPECT_EQ(programming.bank_names[0], long_text.first(16));
    EXPECT_EQ(programming.bank_names[1], "Fire");
    EXPECT_EQ(programming.trunk_types[0], long_text.first(4));
    EXPECT_EQ(programming.trunk_types[1], "7");
    EXPECT_THAT(bandplan_custom(programming),
                testing::ElementsAre(testing::FieldsAre(long_text.first(15), "NFM", "6.25"),
                                     testing::FieldsAre("400", "WFM", "10.0")));
    ASSERT_EQ(presets.size(), 2);
    EXPECT_EQ(presets[0].tag, long_text.first(16));
    EXPECT_EQ(presets[1].tag, "Air");
}

TEST_F(DataFiles, GiveTheCustomBandplan)
{
    // Plan 2 needs bandplan.dat. Without the file the user is told, and the setting itself drops
    // to 0.
    settings.cfg_bandplan = 2;
    read_bandplan_dat(platform.folder, programming, settings, messages);
    EXPECT_EQ(messages.texts(), QStringList("Custum Bandplan bandplan.dat not found in working directory!"));
    EXPECT_EQ(settings.cfg_bandplan, 0);

    // Only lines that begin with FR count, so the remark and the line starting with MD1 are passed
    // over. MD and ST without a number leave mode and step empty but keep the entry.
    write("bandplan.dat", "a remark\r\nFR146 MD3 ST8\r\nFR400 MD ST\r\nMD1 FR500 ST1\r\n");
    read_bandplan_dat(platform.folder, programming, settings, messages);
    EXPECT_THAT(bandplan_custom(programming), testing::ElementsAre(testing::FieldsAre("146", "NFM", "6.25"),
                                                                   testing::FieldsAre("400", "", "")));
}

TEST_F(DataFiles, GiveTheSearchPresets)
{
    // The first three lines hold no presets, and the range from 0 to 0 is dropped. Quotes protect
    // the comma in a tag, "narrow nfm" is recognised as NFM, and 12.50 loses its trailing zero.
    // The last line has neither a tag nor a line end and still counts, with Auto giving a step of
    // 5.
    write("search.txt", "1\n2\n3\n144, 148, narrow nfm, 12.50, \"Ham, 2 m\"\n0,0,FM,5,none\n"
                        "108,137,AM,7.50,Air\n88,108,WFM,100,Radio\n30,50,?,6.25,Low\n400,401,FM,Auto");
    const std::vector<SearchPreset> expected = {{"0144.0000", "0148.0000", "NFM", "12.5", "Ham, 2 m"},
                                                {"0108.0000", "0137.0000", "AM", "7.5", "Air"},
                                                {"0088.0000", "0108.0000", "WFM", "100", "Radio"},
                                                {"0030.0000", "0050.0000", "FM", "25", "Low"},
                                                {"0400.0000", "0401.0000", "FM", "5", ""}};
    EXPECT_EQ(read_search_txt(platform.folder), expected);
}

} // namespace qav
