/*
 * Checks the serial and the software setup dialogs, whose choices end up in Settings and, for the
 * serial line, in com898.ini. Most tests use the sandbox's simulated ports; the detection tests
 * put real ports and a real clock into a second Platform, with a pseudo terminal as the scanner.
 * Some changes take effect at once and outlive Cancel, others wait for OK, and the tests pin down
 * which is which.
 */
#include "platform/serial_ports.h"
#include "startup/settings_files.h"
#include "startup/ui/serial_setup_dialog.h"
#include "startup/ui/software_setup_dialog.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace qav {

using namespace test;

using SerialSetup = SandboxTest;

TEST_F(SerialSetup, WritesTheChosenLine)
{
    // An empty or unreadable entry falls back to 1, and 25 is brought down to 19, the highest
    // port. 9.5 is written as typed but used as 10, since halves round to the even number.
    const std::tuple<QString, QString, int> typed_ports[] = {
        {"12", "12", 12}, {"", "1", 1}, {"abc", "1", 1}, {"25", "19", 19}, {"9.5", "9.5", 10}};
    for (const auto& [typed, written, port] : typed_ports) {
        SerialSetupDialog dialog(settings, run_state, platform);
        show(dialog);
        click(dialog, "other_option");
        type_into(dialog, "other_port_box", typed);
        // Return must not close the dialog, as the speed is still to be chosen.
        QTest::keyClick(&control(dialog, "other_port_box"), Qt::Key_Return);
        choose(dialog, "baud_list", "9600");
        click(dialog, "ok_button");
        EXPECT_EQ(settings.com_port, port);
        EXPECT_EQ(contents("com898.ini"),
                  QString("[com]\r\nport=%1\r\nbaud=9600\r\nusbc=0\r\n").arg(written).toLatin1());
        EXPECT_EQ(load_settings(platform.folder)->com_port, port);
    }
}

TEST_F(SerialSetup, LengthensThePausesAtOkButResetsThemAtOnce)
{
    // The second round builds on the first, which leaves the USB box ticked. Its click unticks the
    // box and resets the pause to 100 at once. Cancel then brings com_usbc back to 1, but not the
    // longer pause.
    for (const auto& [closing_button, delay] :
         {std::pair("ok_button", 200), std::pair("cancel_button", 100)}) {
        SerialSetupDialog dialog(settings, run_state, platform);
        show(dialog);
        click(dialog, "usb_box");
        click(dialog, closing_button);
        EXPECT_EQ(settings.cfg_delay1, delay);
        EXPECT_EQ(settings.com_usbc, 1);
    }
}

TEST_F(SerialSetup, SaysSoWhenItsFileCannotBeWritten)
{
    // Makes com898.ini a folder, so that no file of that name can be written. The chosen port
    // still applies to the running program.
    write("com898.ini/in the way", "");
    SerialSetupDialog dialog(settings, run_state, platform);
    show(dialog);
    click(dialog, "com4_option");
    click(dialog, "ok_button");
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("com898.ini")));
    EXPECT_EQ(settings.com_port, 4);
}

struct AutoDetect : SandboxTest {
    AutoDetect()
    {
        // Every other number leads nowhere, so that no port of this computer is touched.
        scanner.link_as(directory.path(), 7);
        // Has to follow the scanner's link: QFile::link does not replace an existing name, so COM7
        // keeps leading to the pseudo terminal.
        for (int number = Ports::first; number <= Ports::last; ++number)
            QFile::link(path("nowhere"), path(QString("ports/COM%1").arg(number)));
    }

    PseudoTerminal scanner;
    SerialPorts real_ports{platform.folder};
    SystemClock real_clock;
    // Borrows the sandbox's folder, messages and secrets but uses the real ports and clock.
    // Members are built in the order they are declared, so those two come before it and the dialog
    // after it.
    Platform real{platform.folder, messages, file_dialogs, real_ports, real_clock, secrets};
    SerialSetupDialog dialog{settings, run_state, real};
};

TEST_F(AutoDetect, FindsTheScannersPortAndSpeed)
{
    QByteArray heard;
    scanner.on_received = [&](const QByteArray& bytes) {
        heard += bytes;
        // Answers properly at 38400 only; at other speeds it sends bytes that are no reply, as a
        // wrong speed would.
        scanner.send(scanner.baud() == 38400 ? "SI BC898T,0,0\r" : "\xF8\x80");
    };
    show(dialog);
    click(dialog, "detect_button");

    EXPECT_EQ(heard, QByteArray("SI\r\n").repeated(10));
    EXPECT_EQ(messages.texts().last(), "QAV898T has succesfully detected your scanner!");
    EXPECT_TRUE(control<QRadioButton>(dialog, "com7_option").isChecked());
    EXPECT_EQ(control<QComboBox>(dialog, "baud_list").currentText(), "38400");
    // Detection only fills in the dialog; the file is left to OK.
    EXPECT_FALSE(QFile::exists(path("com898.ini")));
}

TEST_F(AutoDetect, BlocksTheButtonsAndEndsWhenTheDialogCloses)
{
    QByteArray heard;
    scanner.on_received = [&](const QByteArray& bytes) {
        // This runs in the middle of the search, on its first probe. OK is blocked then, so no
        // file appears, while Escape closes the dialog and no second probe goes out.
        heard += bytes;
        click(dialog, "ok_button");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    show(dialog);
    click(dialog, "detect_button");
    EXPECT_EQ(heard, "SI\r\n");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(path("com898.ini")));
}

TEST_F(SerialSetup, SaysSoWhenNoScannerAnswers)
{
    SerialSetupDialog dialog(settings, run_state, platform);
    show(dialog);
    click(dialog, "detect_button");
    EXPECT_TRUE(messages.texts().last().startsWith("QAV898T has not detected your scanner"));
    EXPECT_EQ(settings.com_port, 1);
}

struct SoftwareSetup : SandboxTest {
    void use(const std::function<void(QWidget&)>& steps, const QString& closing_button = "ok_button")
    {
        // The dialog lives only for this call, so a test compares the settings after it is gone.
        SoftwareSetupDialog dialog(settings, programming, file_dialogs);
        show(dialog);
        steps(dialog);
        click(dialog, closing_button);
    }

    static void turn_to(QWidget& dialog, int page)
    {
        // The controls of a page stay hidden until its tab is the current one.
        control<QTabWidget>(dialog, "tabs").setCurrentIndex(page);
    }
};

TEST_F(SoftwareSetup, StoresWhatWasChosen)
{
    // Copied before cfg_textra is changed, so OK has to bring the earlier value back although no
    // step touches it.
    Settings expected = settings;
    settings.cfg_textra = 1;
    file_dialogs.choices = {"/backups"};
    use([](QWidget& dialog) {
        click(dialog, "zero_box");
        choose(dialog, "align_list", "Right");
        turn_to(dialog, 1);
        choose(dialog, "bandplan_list", "None");
        turn_to(dialog, 5);
        QTest::keyClick(&control(dialog, "minutes_bar"), Qt::Key_Home);
        EXPECT_EQ(control<QLabel>(dialog, "unit_label").text(), "Minute.");
        click(dialog, "back_dir_button");
    });
    expected.cfg_zero = expected.cfg_backupdelay = 1;
    expected.cfg_align = 2;
    // Choosing no band plan also switches cfg_round off.
    expected.cfg_bandplan = expected.cfg_round = 0;
    expected.back_dir = "/backups";
    EXPECT_EQ(settings, expected);
}

TEST_F(SoftwareSetup, KeepsValuesThatItCannotShowAndAFolderWhoseChoiceWasCancelled)
{
    settings.cfg_bandplan = 4;
    settings.cfg_model = 2;
    const Settings before = settings;
    // No folder choice was prepared, which counts as a cancelled file dialog. OK must then keep
    // the old folder and the two numbers that the lists do not offer.
    use([](QWidget& dialog) { click(dialog, "open_dir_button"); });
    EXPECT_EQ(settings, before);
}

TEST_F(SoftwareSetup, CancelTakesBackAllButTheTrunkReset)
{
    programming.trunk_types.fill("4");
    use(
        [](QWidget& dialog) {
            click(dialog, "zero_box");
            turn_to(dialog, 3);
            click(dialog, "reset_trunk_button");
        },
        "cancel_button");
    EXPECT_EQ(settings.cfg_zero, 0);
    // The reset changes the programming directly, out of Cancel's reach, and passes over the dummy
    // bank.
    EXPECT_EQ(programming.trunk_types[9], "0");
    EXPECT_EQ(programming.trunk_types[dummy_bank], "4");
}

} // namespace qav
