// A stand-in for the radio, for trying the program without one. It is not installed.

#include "support/scanner/simulated_scanner.h"

#include <QCoreApplication>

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

    std::cout << "ready" << std::endl;
    return QCoreApplication::exec();
}
