#pragma once

#include "tools/bake/sound/Curve.h"

#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int kRate = 44100;

size_t Frames(double seconds);
// Decibels as a factor; 0 dB is full scale.
float Gain(double decibels);

// One channel of sound being made. Every treatment returns a new signal, so a recipe is one expression:
// layers are added with +, and shaped with * and the methods below.
struct Signal {
    Signal() = default;
    explicit Signal(size_t frames) : samples(frames) {}

    size_t Size() const { return samples.size(); }
    // Adds another signal from frame `start` on, growing if need be.
    void Mix(const Signal& other, size_t start = 0, float gain = 1.0f);

    // Two-pole filters, which ring at the cutoff as `q` rises above 0.7.
    Signal LowPass(const Curve& hertz, double q = 0.7) const;
    Signal HighPass(const Curve& hertz, double q = 0.7) const;
    Signal BandPass(const Curve& hertz, double q) const;
    // Soft saturation: about 1 warms, 5 roars.
    Signal Driven(double drive) const;

    Signal After(double seconds) const;
    // Cut or padded to this length; the last fifth fades out.
    Signal Lasting(double seconds) const;
    // The last `period` of a longer signal, whose filters have settled by then, with its end blended into
    // what led up to its start. Tones must fit the period a whole number of times.
    Signal Looped(double period) const;

    // The repeats alone, each `feedback` times the last and a little duller.
    Signal Echoes(double delay, double feedback) const;
    // The answer alone of a hall that takes `seconds` to fall by 60 dB. Halls of another `size` sound
    // unrelated, which is what the two ears want.
    Signal Reverberation(double seconds, double size = 1.0) const;
    // With a hall around it, and longer by that hall's `seconds`.
    Signal InHall(double seconds, double wet) const;

    // Scaled so that its loudest twentieth of a second has this RMS level.
    Signal Levelled(double decibels) const;

    std::vector<float> samples;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, const Curve& gain);

// The curve's value at each frame.
Signal Trace(const Curve& curve, size_t frames);

// Holds the peaks of equally long channels a decibel and a half under full scale, ducking all alike just
// ahead of each.
void Limit(std::vector<Signal>& channels);

} // namespace bake::sound
