/*
 * Runs the real serial ports and the real clock against a pseudo terminal that plays the scanner.
 * The fixture links it as port 3 and prepares a port object, which each test opens itself.
 */
#include "platform/serial_ports.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

#include <QTimer>

namespace qav {

struct SerialLine : test::SandboxTest {
    SerialLine()
    {
        scanner.link_as(directory.path(), 3);
        port = real_ports.port(3, 38400);
    }

    test::PseudoTerminal scanner;
    SerialPorts real_ports{platform.folder};
    SystemClock real_clock;
    std::unique_ptr<Port> port;
};

TEST_F(SerialLine, NumbersItsDevices)
{
    // From 5 on, the number less 5 names a ttyUSB device, so 12 gives ttyUSB7; from 13 on, less 13
    // names a ttyACM device. Port 3 follows the fixture's link.
    const std::pair<int, QString> cases[] = {{1, "/dev/ttyS0"},    {3, scanner.device()},
                                             {5, "/dev/ttyUSB0"},  {12, "/dev/ttyUSB7"},
                                             {13, "/dev/ttyACM0"}, {19, "/dev/ttyACM6"}};
    for (const auto& [number, device] : cases)
        EXPECT_EQ(real_ports.device(number), device);
}

TEST_F(SerialLine, CarriesBytesBothWaysAtTheChosenSpeed)
{
    scanner.on_received = [this](const QByteArray& bytes) { scanner.send("got " + bytes); };
    ASSERT_TRUE(port->open());
    EXPECT_EQ(scanner.baud(), 38400);
    ASSERT_TRUE(port->send(u"SI", u"\r"));
    QByteArray received;
    // A reply may arrive in pieces, so each look adds what has come in until the final \r.
    ASSERT_TRUE(real_clock.wait_until([&] { return (received += port->read()).endsWith('\r'); }, 10s));
    EXPECT_EQ(received, "got SI\r");

    // The assignment destroys the old port before the new one is opened; two open ports on one
    // device would collide, as the next test shows.
    port = real_ports.port(3, 0); // as a mistyped com898.ini gives it
    ASSERT_TRUE(port->open());
    EXPECT_EQ(scanner.baud(), 9600);
}

TEST_F(SerialLine, SaysWhyItDoesNotOpen)
{
    ASSERT_TRUE(port->open());
    EXPECT_EQ(real_ports.port(3, 9600)->open().error().text, scanner.device() + ": Device or resource busy");

    QFile::link("/dev/no_such_adapter", path("ports/COM4"));
    // The message names the target of the link, not COM4.
    EXPECT_EQ(real_ports.port(4, 9600)->open().error().text,
              "/dev/no_such_adapter: No such file or directory");
}

TEST_F(SerialLine, NoticesAPulledCable)
{
    ASSERT_TRUE(port->open());
    scanner.unplug();
    EXPECT_TRUE(real_clock.wait_until([this] { return !port->is_open(); }, 10s));
    EXPECT_FALSE(port->send(u"SI", u"\r"));
    EXPECT_FALSE(port->open());
}

TEST(SystemClock, EndsAWaitWhenAnEventFulfilsItAndNeverPausesTooShort)
{
    SystemClock clock;
    bool stopped = false;
    QTimer::singleShot(1ms, [&] { stopped = true; });
    // The limit of an hour makes sure that only the timer event can end this wait early.
    EXPECT_TRUE(clock.wait_until([&] { return stopped; }, 1h));

    const auto start = std::chrono::steady_clock::now();
    clock.pause(20ms);
    // Only the lower bound is checked, as a busy computer may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}

} // namespace qav
