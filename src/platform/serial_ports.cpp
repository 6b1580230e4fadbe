#include "platform/serial_ports.h"

#include <QFileInfo>
#include <QSerialPort>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace qav {
namespace {

class SerialPort final : public Port {
public:
    SerialPort(const QString& device, int baud) : device_(device)
    {
        serial_.setBaudRate(std::ranges::count(baud_rates, baud) > 0 ? baud : QSerialPort::Baud9600);
        QObject::connect(&serial_, &QSerialPort::errorOccurred, &serial_, [this](auto error) {
            const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                              error == QSerialPort::WriteError;
            if (gone && !lost_) {
                lost_ = true;
                // Not from within the port's own handler; and a dead device left open is always readable.
                QMetaObject::invokeMethod(
                    &serial_, [this] { close_if_lost(); }, Qt::QueuedConnection);
            }
        });
    }

    ~SerialPort() override { close(); }

    Status open() override
    {
        close_if_lost();
        if (serial_.isOpen())
            return {};
        // Qt locks before it looks, and would call a missing device busy if the lock failed.
        const QFileInfo info(device_);
        if (info.isAbsolute() && !info.exists())
            return Error{device_ + ": No such file or directory", ErrorNumber::not_found};
        // By its real name, so that two links to one device share the lock file.
        serial_.setPortName(info.exists() ? info.canonicalFilePath() : device_);
        const bool opened = serial_.open(QIODevice::ReadWrite);
        lost_ = false;
        return opened ? Status() : open_error();
    }

    void close() override
    {
        if (!serial_.isOpen())
            return;
#ifdef Q_OS_UNIX
        // Qt puts the line's former speed back at once, which would garble a command still going out.
        if (!lost_)
            tcdrain(serial_.handle());
#endif
        serial_.close();
    }

    bool is_open() const override
    {
        return serial_.isOpen() && !lost_;
    }

    QByteArray read() override
    {
        return serial_.isOpen() ? serial_.readAll() : QByteArray();
    }

private:
    bool write(const QByteArray& bytes) override
    {
        if (!is_open() || serial_.write(bytes) != bytes.size())
            return false;
        serial_.flush();
        return is_open();
    }

    void close_if_lost()
    {
        if (lost_)
            close();
    }

    Error open_error() const
    {
        const QFileInfo info(device_);
        if (serial_.error() == QSerialPort::DeviceNotFoundError)
            return {device_ + ": " + serial_.errorString(), ErrorNumber::not_found};
        if (serial_.error() != QSerialPort::PermissionError)
            return {device_ + ": " + serial_.errorString()};
        // Qt calls a port that is locked or busy a permission error too.
        if (!info.exists() || (info.isReadable() && info.isWritable()))
            return {device_ + ": Device or resource busy"};
        return {QString("%1: Permission denied (the device belongs to the group \"%2\")")
                    .arg(device_, info.group()),
                ErrorNumber::denied};
    }

    QString device_;
    bool lost_ = false;
    QSerialPort serial_;
};

QString usual_device(int number)
{
#ifdef Q_OS_WIN
    return QString("COM%1").arg(number);
#else
    if (number <= 4)
        return QString("/dev/ttyS%1").arg(number - 1);
    if (number <= 12)
        return QString("/dev/ttyUSB%1").arg(number - 5);
    return QString("/dev/ttyACM%1").arg(number - 13);
#endif
}

} // namespace

QString SerialPorts::device(int number) const
{
    const QFileInfo link(folder_.file(QString("ports/COM%1").arg(number)));
    return link.isSymLink() ? link.symLinkTarget() : usual_device(number);
}

std::unique_ptr<Port> SerialPorts::port(int number, int baud)
{
    return std::make_unique<SerialPort>(device(number), baud);
}

} // namespace qav
