#pragma once

#include <functional>

namespace bake::sound {

// A value that moves with time in seconds: a pitch or a cutoff in hertz, or a gain. A plain number is a curve
// that stands still. Curves are followed in steps of a third of a millisecond, so none can make a click.
struct Curve {
    Curve(double value) : at([value](double) { return value; }) {}
    explicit Curve(std::function<double(double)> at) : at(std::move(at)) {}

    std::function<double(double)> at;
};

Curve operator*(const Curve& a, const Curve& b);

// Fast at first and ever slower: about two thirds of the way are covered in each `lag`.
Curve Glide(double from, double to, double lag);
// By equal musical intervals, and stays at `to`.
Curve Sweep(double from, double to, double seconds);
// Swings `depth` to either side.
Curve Wobble(double centre, double depth, double hertz);

// Envelopes, from 0 to 1 and back. Something struck, which falls to about a third in each `lag`:
Curve Strike(double lag, double attack = 0.001);
// Something held, which is let go at the time `held` and silent `release` later.
Curve Hold(double attack, double held, double release);
// Something that passes by.
Curve Swell(double rise, double fall);

} // namespace bake::sound
