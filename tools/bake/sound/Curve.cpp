/*
 * Makes curves as closures that copy what they are given, so a curve never depends on the ones it
 * was built from. The envelopes share Ease for their soft corners.
 */
#include "tools/bake/sound/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {

namespace {

double Ease(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Curve operator*(const Curve& a, const Curve& b)
{
    return Curve([=](double t) { return a.at(t) * b.at(t); });
}

Curve Glide(double from, double to, double lag)
{
    return Curve([=](double t) { return to + (from - to) * std::exp(-t / lag); });
}

Curve Sweep(double from, double to, double seconds)
{
    // Needs two values of the same sign, neither of them 0. From 200 to 800, half the time gives
    // 400.
    return Curve([=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); });
}

Curve Wobble(double centre, double depth, double hertz)
{
    return Curve([=](double t) { return centre + depth * std::sin(2 * std::numbers::pi * hertz * t); });
}

Curve Strike(double lag, double attack)
{
    // It rests far below hearing instead of dwindling into denormals, which are slow.
    return Curve([=](double t) { return Ease(t / attack) * std::exp(-std::min(t / lag, 20.0)); });
}

Curve Hold(double attack, double held, double release)
{
    return Curve([=](double t) {
        // Before `held` the argument is above 1 and Ease clamps it, so the release has no effect
        // yet.
        const double left = Ease(1 - (t - held) / release);
        return Ease(t / attack) * left * left;
    });
}

Curve Swell(double rise, double fall)
{
    return Hold(rise, rise, fall);
}

} // namespace bake::sound
