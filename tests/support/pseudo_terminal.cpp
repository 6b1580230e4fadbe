/*
 * Joins the program and a test by the two ends of a pseudo-terminal: the program opens the near
 * end by its name or a COM link, and the test writes to the far end and receives from it through
 * the event loop.
 */
#include "support/pseudo_terminal.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qav::test {

PseudoTerminal::PseudoTerminal()
{
    // Raw mode passes bytes unchanged, without echo or line-end conversion.
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&far_end_, &near_end_, nullptr, &raw, nullptr) != 0)
        qFatal("No pseudo-terminal is available");
    for (const int end : {far_end_, near_end_})
        fcntl(end, F_SETFD, FD_CLOEXEC);
    // Lets send() drop bytes when the buffer is full instead of blocking the test.
    fcntl(far_end_, F_SETFL, O_NONBLOCK);
    device_ = ttyname(near_end_);

    notifier_ = std::make_unique<QSocketNotifier>(far_end_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char buffer[4096];
        const auto count = ::read(far_end_, buffer, sizeof buffer);
        if (count > 0 && on_received)
            on_received(QByteArray(buffer, count));
    });
}

PseudoTerminal::~PseudoTerminal()
{
    unplug();
    ::close(near_end_);
}

void PseudoTerminal::link_as(const QString& program_folder, int number) const
{
    const QString link = QString("%1/ports/COM%2").arg(program_folder).arg(number);
    QDir(program_folder).mkpath("ports");
    QFile::remove(link);
    QFile::link(device_, link);
}

int PseudoTerminal::baud() const
{
    // Both openings of the device share one set of line settings, so this sees the program's
    // speed.
    termios line{};
    tcgetattr(near_end_, &line);
    switch (cfgetospeed(&line)) {
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    default: return 0;
    }
}

void PseudoTerminal::send(const QByteArray& bytes) const
{
    // As on a real line, what nobody takes is lost.
    [[maybe_unused]] const auto sent = ::write(far_end_, bytes.data(), bytes.size());
}

void PseudoTerminal::unplug()
{
    if (far_end_ < 0)
        return;
    // The notifier must stop before its descriptor is closed.
    notifier_->setEnabled(false);
    ::close(std::exchange(far_end_, -1));
}

} // namespace qav::test
