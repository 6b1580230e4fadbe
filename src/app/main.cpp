/*
 * Sets up the platform services, loads the settings, shows the splash and hands over to the
 * application until the event loop ends.
 */
#include "app/application.h"
#include "platform/serial_ports.h"
#include "platform/text_file.h"
#include "platform/ui/icons.h"
#include "platform/ui/standard_dialogs.h"
#include "startup/settings_files.h"
#include "startup/ui/splash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace qav;

    // Comes first, so that it holds for the writes of the whole run.
    fail_writes_past_the_size_limit();
    const QApplication qt(argc, argv);
    QApplication::setApplicationName("Qavmatic");
    QApplication::setDesktopFileName("qavmatic");
    QApplication::setWindowIcon(program_icon());

    const auto folder = ProgramFolder::for_executable_in(QApplication::applicationDirPath());
    // The services are declared before the Application that works with them, so they are destroyed
    // after it.
    MessageBoxes messages;
    SystemFileDialogs file_dialogs;
    SerialPorts ports(folder);
    SystemClock clock;
    Keyring keyring;
    Platform platform{folder, messages, file_dialogs, ports, clock, keyring};

    const auto settings = load_settings(folder);
    // The application cannot be built without settings, so the reason is shown and the program
    // ends before the splash.
    if (!settings) {
        messages.tell(settings.error().text);
        return EXIT_FAILURE;
    }
    Splash().exec();
    Application application(platform, *settings);
    application.start();
    return QApplication::exec();
}
