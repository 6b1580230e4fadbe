#pragma once

#include "tables/frequency.h"

// Which frequencies the scanner can hold.
namespace qav {

/// Moves a frequency outside 25..512, 806..956 and 1240..1300 MHz to the end of the range below it, or up to
/// 25. Only whole megahertz count, so 512.5 stays.
Hertz clamp_to_coverage(Hertz frequency);

/// Whether it ends like an odd multiple of 6.25 kHz written with four decimals: x.x062, x.x187 and so on.
bool is_625_point(Hertz frequency);

/// On the 6.25 or the 12.5 kHz raster.
bool on_625_raster(Hertz frequency);
bool on_125_raster(Hertz frequency);
/// On the 5 or the 7.5 kHz raster.
bool on_common_raster(Hertz frequency);

/// The part of VHF whose channels are 7.5 kHz apart, and whether a frequency is one of those channels.
bool in_vhf_window(Hertz frequency);
bool is_vhf_75_channel(Hertz frequency);

Hertz cut_to_5_khz(Hertz frequency);
/// To the nearest multiple of the step; halves go up.
Hertz round_to_step(Hertz frequency, Hertz step);

} // namespace qav
