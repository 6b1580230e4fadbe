/*
 * Tests and adjusts frequencies given in whole hertz. The functions keep no state, and the raster
 * tests share one helper that rounds before it divides.
 */
#include "tools/frequency_rules.h"

#include "platform/numbers.h"

namespace qav {
namespace {

/// Whether the frequency, rounded to so many hertz, is a multiple of the step.
bool on_raster(Hertz frequency, Hertz step, Hertz resolution = 100)
{
    // At 100 Hz, 25,006,250 rounds to 25,006,200 and misses the 6.25 kHz raster, which is why that
    // test asks for 10 Hz.
    return round_half_even(double(frequency) / double(resolution)) * resolution % step == 0;
}

} // namespace

Hertz clamp_to_coverage(Hertz frequency)
{
    const Hertz whole = frequency / megahertz;
    if (whole < 25)
        return 25 * megahertz;
    if (whole > 1300)
        return 1300 * megahertz;
    if (whole > 512 && whole < 806)
        return 512 * megahertz;
    if (whole > 956 && whole < 1240)
        return 956 * megahertz;
    return frequency;
}

bool is_625_point(Hertz frequency)
{
    // 18,750 Hz gives 187, and 187 % 25 is 12; 12,500 Hz gives 125 and so 0.
    return frequency / 100 % 25 == 12;
}

bool on_625_raster(Hertz frequency)
{
    return on_raster(frequency, 6'250, 10);
}

bool on_125_raster(Hertz frequency)
{
    return on_raster(frequency, 12'500);
}

bool on_common_raster(Hertz frequency)
{
    return on_raster(frequency, 5'000) || on_raster(frequency, 7'500);
}

bool in_vhf_window(Hertz frequency)
{
    return frequency > 150'810'000 && frequency < 154'627'500;
}

bool is_vhf_75_channel(Hertz frequency)
{
    // These channels lie 5 kHz above the multiples of 7.5 kHz: 150.815 MHz less 5 kHz is exactly
    // 20108 steps.
    return in_vhf_window(frequency) && on_raster(frequency - 5'000, 7'500);
}

Hertz cut_to_5_khz(Hertz frequency)
{
    return frequency - frequency % 5'000;
}

Hertz round_to_step(Hertz frequency, Hertz step)
{
    return (frequency + step / 2) / step * step;
}

} // namespace qav
