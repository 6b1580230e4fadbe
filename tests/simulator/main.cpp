// Stand-ins for the radio and the online directory, for trying the program without them. It is not installed.
// It writes its directory address into the registry: give it and the program a scratch XDG_CONFIG_HOME.

#include "support/directory_service.h"
#include "support/scanner/simulated_scanner.h"

#include <QCoreApplication>
#include <QFile>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace qav::test;

    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: qavmatic_simulator <program folder>\n";
        return 2;
    }
    const QString folder = QCoreApplication::arguments().at(1);

    PseudoTerminal terminal;
    SimulatedScanner scanner;
    scanner.memory = sample_memory();
    scanner.serve_on(terminal);
    terminal.link_as(folder, 1);
    std::ofstream log(QFile::encodeName(folder + "/scanner.log").toStdString());
    scanner.on_command = [&](const QString& command) {
        log << command << std::endl;
        scanner.heard.clear(); // the file is the record
        scanner.received.clear();
    };

    DirectoryService directory;
    directory.advertise();
    std::cout << "Directory: user name " << qPrintable(DirectoryService::username) << ", password "
              << qPrintable(DirectoryService::password) << ", ZIP code 12345\n";

    std::cout << "ready" << std::endl;
    return QCoreApplication::exec();
}
