#include "support/scanner/state.h"

namespace qav::test {

ScannerMemory sample_memory()
{
    ScannerMemory memory;
    memory.channel(1) = {.frequency = "01465200", .step = "5K", .delay = true};
    memory.channel(2) = {.frequency = "01469400", .step = "5K", .tone = "013", .delay = true};
    memory.channel(3) = {.frequency = "01568000", .step = "25K"};
    memory.channel(4) = {.frequency = "01625500", .step = "25K", .lockout = true};
    memory.channel(5) = {.frequency = "04625625", .mode = "NFM", .step = "12.5K", .tone = "051"};
    memory.channel(51) = {.frequency = "01215000", .mode = "AM", .step = "25K"};
    memory.channel(52) = {.frequency = "01228000", .mode = "AM", .step = "25K", .attenuator = true};

    memory.bank(u"A").lower_limit = "01440000";
    memory.bank(u"A").upper_limit = "01480000";

    int number = 101;
    for (const char* frequency : {"08562125", "08572125", "08582125", "08592125"})
        memory.channel(number++) = {.frequency = frequency, .mode = "NFM", .step = "12.5K", .trunk = true};
    ScannerTrunkSystem& system = memory.bank(u"C").trunk;
    system = {.type = "E2-800", .control_channel = true, .plan = "P1", .end_code = true};
    std::size_t slot = 1;
    for (const char* id : {"1616", "1648", "4816", "33776"})
        system.talkgroups.at(slot++).id = id;

    for (std::size_t bank = 0; bank < memory.banks.size(); ++bank)
        memory.banks[bank].priority = int(50 * bank + 1);
    return memory;
}

} // namespace qav::test
