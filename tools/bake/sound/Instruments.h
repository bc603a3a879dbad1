#pragma once

#include "tools/bake/sound/Signal.h"

#include <cstdint>

// The band that plays all the music. Each has the form of an `Instrument`.
namespace bake::sound {

Signal Strings(double hertz, double held, uint32_t take);
Signal Brass(double hertz, double held, uint32_t take);
Signal Flute(double hertz, double held, uint32_t take);
Signal Bell(double hertz, double held, uint32_t take);
Signal Pluck(double hertz, double held, uint32_t take);
Signal SoftBass(double hertz, double held, uint32_t take);
Signal HardBass(double hertz, double held, uint32_t take);

Signal Kick(double hertz, double held, uint32_t take);
Signal Snare(double hertz, double held, uint32_t take);
Signal Rim(double hertz, double held, uint32_t take);
Signal Tom(double hertz, double held, uint32_t take);
Signal HiHat(double hertz, double held, uint32_t take);
Signal Cymbal(double hertz, double held, uint32_t take);
// Wind that climbs for as long as it is held.
Signal Riser(double hertz, double held, uint32_t take);

} // namespace bake::sound
