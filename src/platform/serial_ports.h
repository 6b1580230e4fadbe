#pragma once

#include "platform/port.h"
#include "platform/program_folder.h"

namespace qav {

/// The real ports. A link ports/COMn in the program folder says which device is port n; without one,
/// 1..4 are ttyS0..3, 5..12 are ttyUSB0..7 and 13..19 are ttyACM0..6 (on Windows, COMn).
class SerialPorts final : public Ports {
public:
    explicit SerialPorts(ProgramFolder folder) : folder_(std::move(folder)) {}

    QString device(int number) const override;
    std::unique_ptr<Port> port(int number, int baud) override;

private:
    ProgramFolder folder_;
};

} // namespace qav
