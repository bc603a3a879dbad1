/*
 * Synthesizes raw waveforms frame by frame. The pitched sources share one oscillator, which turns
 * a pitch curve into running cycles and hands them to a wave shape; richer sounds mix several of
 * its results. The noise sources draw from dice seeded by the caller instead.
 */
#include "tools/bake/sound/Sources.h"

#include "tools/bake/kit/Noise.h"

#include <cmath>
#include <numbers>

namespace bake::sound {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// `shape` is asked once a frame, with the cycles run so far and the cycles a frame.
template <typename Shape>
Signal Oscillate(double seconds, const Curve& hertz, double cycles, Shape shape)
{
    // The buffer first holds the pitch of each frame, then is overwritten in place by the wave.
    // Summing steps keeps the phase continuous while the pitch bends.
    Signal signal = Trace(hertz, Frames(seconds));
    for (float& sample : signal.samples) {
        const double step = double(sample) / kRate;
        sample = float(shape(cycles, step));
        cycles += step;
    }
    return signal;
}

// A ramp whose drop is spread by a parabola over the frame on either side.
double SawShape(double cycles, double step)
{
    // The cast truncates toward zero, so cycles must not be negative. With step 0.01, phase 0.995
    // gives 0.99 - 0.25 = 0.74, and phase 0 gives -1 + 1 = 0, midway down the drop.
    const double phase = cycles - double(int64_t(cycles));
    const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

} // namespace

Signal Sine(double seconds, const Curve& hertz)
{
    return Oscillate(seconds, hertz, 0, [](double cycles, double) { return std::sin(kTurn * cycles); });
}

Signal Saw(double seconds, const Curve& hertz, double phase)
{
    return Oscillate(seconds, hertz, phase, SawShape);
}

Signal Square(double seconds, const Curve& hertz)
{
    return Oscillate(seconds, hertz, 0, [](double cycles, double step) {
        // The ramps cancel, leaving 1 in the first half cycle and -1 in the second: at 0.25, 0.5 -
        // -0.5 = 1.
        return SawShape(cycles + 0.5, step) - SawShape(cycles, step);
    });
}

Signal Ensemble(double seconds, const Curve& hertz, double spread, uint32_t seed)
{
    Dice dice(seed);
    Signal all;
    for (const double offset : {-1.0, -0.43, 0.0, 0.52, 0.94})
        all.Mix(Saw(seconds, hertz * (1 + offset * spread), dice.Unit()), 0, 0.4f);
    return all;
}

Signal Fm(double seconds, const Curve& hertz, double ratio, const Curve& depth)
{
    const Signal depths = Trace(depth, Frames(seconds));
    // Stays in step only because the shape is called exactly once a frame, in order.
    auto next = depths.samples.begin();
    return Oscillate(seconds, hertz, 0, [&](double cycles, double) {
        return std::sin(kTurn * cycles + *next++ * std::sin(kTurn * cycles * ratio));
    });
}

Signal Hiss(double seconds, uint32_t seed)
{
    Dice dice(seed);
    Signal signal(Frames(seconds));
    for (float& sample : signal.samples)
        sample = dice.Between(-1, 1);
    return signal;
}

Signal Crackle(double seconds, const Curve& perSecond, uint32_t seed)
{
    Dice dice(seed);
    Signal signal = Trace(perSecond, Frames(seconds));
    // Rate over frame rate is the chance per frame, so there is at most one spark a frame.
    for (float& sample : signal.samples)
        sample = dice.Chance(sample / kRate) ? dice.Between(-1, 1) : 0.0f;
    return signal;
}

Signal Ring(double hertz, double lag, std::initializer_list<double> ratios)
{
    Signal all;
    for (const double ratio : ratios) {
        // Ratios must be above zero. Ratio 4 halves the lag and the length, and plays at 0.25
        // against 0.5 for ratio 1.
        const double ownLag = lag / std::sqrt(ratio);
        all.Mix(Sine(8 * ownLag, hertz * ratio) * Strike(ownLag), 0, float(0.5 / std::sqrt(ratio)));
    }
    return all;
}

} // namespace bake::sound
