#include "support/scanner/simulated_scanner.h"

#include "support/scanner/commands.h"

#include <QTimer>

namespace qav::test {

class SimulatedScanner::PluggedPort final : public Port {
public:
    PluggedPort(SimulatedScanner& scanner, QString device) : scanner_(scanner), device_(std::move(device)) {}
    ~PluggedPort() override { close(); }

    Status open() override
    {
        if (is_open())
            return {};
        if (!scanner_.plugged_)
            return Error{device_ + ": No such file or directory", ErrorNumber::not_found};
        if (scanner_.port_open)
            return Error{device_ + ": Device or resource busy"};
        scanner_.port_open = true;
        scanner_.unread_.clear();
        opening_ = ++scanner_.times_opened;
        return {};
    }

    void close() override
    {
        if (is_open())
            scanner_.port_open = false;
    }

    bool is_open() const override { return scanner_.port_open && opening_ == scanner_.times_opened; }

    QByteArray read() override { return is_open() ? std::exchange(scanner_.unread_, {}) : QByteArray(); }

private:
    bool write(const QByteArray& bytes) override
    {
        if (!is_open())
            return false;
        scanner_.receive(bytes);
        return true;
    }

    SimulatedScanner& scanner_;
    QString device_;
    int opening_ = 0;
};

void SimulatedScanner::plug_into(Sandbox& sandbox, int port_number)
{
    plugged_ = true;
    cable_ = {
        .now = [&] { return sandbox.clock.now(); },
        .after = [&](Milliseconds delay, auto event) { sandbox.clock.after(delay, std::move(event)); },
        .send = [this](const QByteArray& bytes) { unread_ += bytes; },
        .pull = [this] { plugged_ = port_open = false; },
    };
    sandbox.ports.plugged[port_number] = [this, device = sandbox.ports.device(port_number)](int) {
        return std::make_unique<PluggedPort>(*this, device);
    };
}

void SimulatedScanner::serve_on(PseudoTerminal& terminal)
{
    cable_ = {
        .now = [] { return SystemClock().now(); },
        .after = [this](Milliseconds delay, auto event) { QTimer::singleShot(delay, &timers_, event); },
        .send = [&](const QByteArray& bytes) { terminal.send(bytes); },
        .pull = [&] { terminal.unplug(); },
    };
    terminal.on_received = [this](const QByteArray& bytes) { receive(bytes); };
}

void SimulatedScanner::fail(const QString& prefix, Fault fault, int times)
{
    faults_.push_back({prefix, fault, times, false});
}

void SimulatedScanner::fail_from(const QString& prefix, Fault fault)
{
    faults_.push_back({prefix, fault, std::numeric_limits<int>::max(), true});
}

QStringList SimulatedScanner::commands() const
{
    QStringList commands;
    for (const Heard& one : heard)
        commands << one.command;
    return commands;
}

void SimulatedScanner::receive(const QByteArray& bytes)
{
    received += bytes;
    for (const char byte : bytes) {
        if (byte == '\r')
            obey(QString::fromLatin1(std::exchange(unfinished_command_, {})));
        else if (byte != '\n')
            unfinished_command_ += byte;
    }
}

void SimulatedScanner::obey(const QString& command)
{
    heard.push_back({command, cable_.now()});
    if (on_command)
        on_command(command);

    const auto carry_out = [&] { return answer(*this, command).toLatin1(); };
    const auto fault = fault_for(command);
    if (!fault)
        return reply(carry_out() + '\r', latency);
    switch (*fault) {
    case Fault::silence: return;
    case Fault::refusal: return reply(refused.toLatin1() + '\r', latency);
    case Fault::stray_bytes: return reply(QByteArray("\xff\0\x13", 3) + carry_out() + '\r', latency);
    case Fault::no_cr: return reply(carry_out(), latency);
    case Fault::vanish: return cable_.pull();
    case Fault::split:
        const QByteArray whole = carry_out() + '\r';
        reply(whole.first(whole.size() / 2), latency);
        return reply(whole.sliced(whole.size() / 2), latency + 10ms);
    }
}

std::optional<Fault> SimulatedScanner::fault_for(const QString& command)
{
    for (Spoiler& spoiler : faults_) {
        if (spoiler.times > 0 && command.startsWith(spoiler.prefix)) {
            --spoiler.times;
            if (spoiler.spreads)
                spoiler.prefix.clear();
            return spoiler.fault;
        }
    }
    return std::nullopt;
}

void SimulatedScanner::reply(const QByteArray& bytes, Milliseconds delay)
{
    // Through one queue, because on a wire no byte overtakes another.
    unsent_ += bytes;
    const auto send = [this, count = bytes.size()] {
        cable_.send(unsent_.first(count));
        unsent_.remove(0, count);
    };
    if (delay == 0ms)
        send();
    else
        cable_.after(delay, send);
}

} // namespace qav::test
