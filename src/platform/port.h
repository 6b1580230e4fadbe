#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace qav {

inline constexpr std::array baud_rates = {4800, 9600, 19200, 38400, 57600};

/// A serial line with 8 data bits, no parity and 1 stop bit. No call waits: see `Clock` for that.
class Port {
public:
    /// Closes the port.
    virtual ~Port() = default;

    /// The error's text is one line: the device and the system's reason.
    virtual Status open() = 0;
    virtual void close() = 0;
    /// Turns false by itself when the device goes away.
    virtual bool is_open() const = 0;

    /// Whether a command may leave: it is plain ASCII and the line end is CR, LF or both, so that no text can
    /// make one command into two, or reach a terminal as an escape.
    static bool can_send(QStringView command, QStringView line_end);
    /// Every command leaves through here, followed by the line end. False, and nothing is sent, unless it
    /// `can_send`.
    bool send(QStringView command, QStringView line_end);
    /// Takes all that has arrived.
    virtual QByteArray read() = 0;

protected:
    /// False if the bytes could not be handed to the device.
    virtual bool write(const QByteArray& bytes) = 0;
};

/// The computer's serial ports, by their numbers.
class Ports {
public:
    static constexpr int first = 1;
    static constexpr int last = 19;

    virtual ~Ports() = default;

    virtual QString device(int number) const = 0;
    /// The port, not yet open. A speed that is not one of `baud_rates` gives 9600.
    virtual std::unique_ptr<Port> port(int number, int baud) = 0;
};

} // namespace qav
