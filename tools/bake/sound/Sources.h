#pragma once

#include "tools/bake/sound/Signal.h"

#include <cstdint>
#include <initializer_list>

// Where sound starts. Each source lasts `seconds` and swings over about -1..1.
namespace bake::sound {

Signal Sine(double seconds, const Curve& hertz);
// These two have their edges rounded, so that high notes do not alias. `phase` is in cycles.
Signal Saw(double seconds, const Curve& hertz, double phase = 0.5);
Signal Square(double seconds, const Curve& hertz);
// Five saws, the outer ones off pitch by the fraction `spread`.
Signal Ensemble(double seconds, const Curve& hertz, double spread, uint32_t seed);
// A sine bent by another at `ratio` times its pitch; the brighter, the greater the `depth` in radians.
Signal Fm(double seconds, const Curve& hertz, double ratio, const Curve& depth);

// White noise.
Signal Hiss(double seconds, uint32_t seed);
// Single sparks at random moments.
Signal Crackle(double seconds, const Curve& perSecond, uint32_t seed);

// A struck body that rings at these multiples of its pitch, the higher ones softer and shorter.
Signal Ring(double hertz, double lag, std::initializer_list<double> ratios);

} // namespace bake::sound
