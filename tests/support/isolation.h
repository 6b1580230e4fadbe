#pragma once

#include <QTemporaryDir>

#include <iostream>

namespace qav::test {

/// Cuts the process off from the user's display, settings and keyring. To be made before the application.
class Isolation {
public:
    Isolation()
    {
        for (const char* folder :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, home_.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (!text.startsWith("This plugin does not support")) // said of every window without a display
                std::cerr << text.toStdString() << '\n';
        });
    }

private:
    QTemporaryDir home_;
};

} // namespace qav::test
