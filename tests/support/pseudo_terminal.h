#pragma once

#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>

namespace qav::test {

/// The far end of a serial cable: a device that the program opens like any port.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    Q_DISABLE_COPY_MOVE(PseudoTerminal)

    const QString& device() const { return device_; }
    /// Makes it port `number` of the program that runs in that folder.
    void link_as(const QString& program_folder, int number) const;
    /// The speed that the program has set, of the five that it offers; else 0.
    int baud() const;

    void send(const QByteArray& bytes) const;
    void unplug();

    /// Called from the event loop with what the program has sent.
    std::function<void(const QByteArray&)> on_received;

private:
    int far_end_ = -1;
    // Held open, or the far end would see a hang-up between the program's openings; and to the last, or
    // another process could be given this device's name while the program still tries to reopen it.
    int near_end_ = -1;
    QString device_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace qav::test
