/*
 * Makes and shapes audio as plain arrays of samples. Curves steer gains and cutoffs by way of
 * `Trace`, which gives them a value for each frame; the three filter methods share `Filter`, while
 * echoes and reverberation are built on `DelayLine`. `Echoes` and `Reverberation` return as many
 * frames as they are given, so a caller who wants the tail adds silence first, as `InHall` does.
 */
#include "tools/bake/sound/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake::sound {

namespace {

// Curves are worked out once in 16 frames, about 0.36 ms, which also spares `Filter` a tangent for
// each sample.
constexpr size_t kCurveStep = 16; // frames
// Fed into whatever has feedback, so that silence never decays into denormals.
constexpr float kBias = 1e-15f;

enum class Band { Low, Middle, High };

// A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff moves.
Signal Filter(Signal signal, Band band, const Curve& hertz, double q)
{
    const Signal cutoff = Trace(hertz, signal.Size());
    double g = 0, scale = 0, first = 0, second = 0;
    for (size_t i = 0; i < signal.Size(); ++i) {
        if (i % kCurveStep == 0) {
            // The tangent runs off to infinity at half the sample rate, so the cutoff stops at
            // 0.45 of it, 19845 Hz.
            g = std::tan(std::numbers::pi * std::min(double(cutoff.samples[i]) / kRate, 0.45));
            scale = 1 / (1 + g * (g + 1 / q));
        }
        // Solves the feedback loop for the present frame, so that high + middle / q + low equals
        // the input. `first` and `second` are the integrators' memories and must be updated only
        // after all three outputs are known.
        const double high = (signal.samples[i] + kBias - (g + 1 / q) * first - second) * scale;
        const double middle = g * high + first, low = g * middle + second;
        first = middle + g * high;
        second = low + g * middle;
        // Dividing by `q` keeps the band's centre at unit gain however narrow it is.
        signal.samples[i] = float(band == Band::Low ? low : band == Band::High ? high : middle / q) + kBias;
    }
    return signal;
}

// A ring in which `at` marks the oldest sample, the next to be overwritten. Read `Oldest` before
// `Push` to get the full delay. The delay must round to at least one frame, or there is nothing to
// read.
class DelayLine {
public:
    explicit DelayLine(double seconds) : ring(Frames(seconds)) {}

    float Oldest() const { return ring[at]; }
    void Push(float sample)
    {
        ring[at] = sample + kBias;
        at = at + 1 == ring.size() ? 0 : at + 1;
    }

private:
    std::vector<float> ring;
    size_t at = 0;
};

// All-pass stages that smear each sharp edge into a burst.
Signal Diffused(Signal signal, double size)
{
    constexpr float kSmear = 0.65f;
    for (const double delay : {0.0047, 0.0036, 0.0127, 0.0093}) {
        DelayLine line(delay * size);
        for (float& sample : signal.samples) {
            // Feeding `kSmear` forward and back with opposite signs leaves the level of each
            // frequency alone and spreads it only in time.
            const float fed = sample + kSmear * line.Oldest();
            sample = line.Oldest() - kSmear * fed;
            line.Push(fed);
        }
    }
    return signal;
}

} // namespace

size_t Frames(double seconds)
{
    return size_t(std::lround(seconds * kRate));
}

float Gain(double decibels)
{
    return float(std::pow(10.0, decibels / 20));
}

// Runs straight lines between the curve's values 16 frames apart. The last line may aim past the
// end and is cut short.
Signal Trace(const Curve& curve, size_t frames)
{
    Signal trace(frames);
    auto from = float(curve.at(0));
    for (size_t start = 0; start < frames; start += kCurveStep) {
        const auto to = float(curve.at(double(start + kCurveStep) / kRate));
        for (size_t i = 0; i < std::min(kCurveStep, frames - start); ++i)
            trace.samples[start + i] = from + (to - from) * float(i) / kCurveStep;
        from = to;
    }
    return trace;
}

void Signal::Mix(const Signal& other, size_t start, float gain)
{
    samples.resize(std::max(Size(), start + other.Size()));
    for (size_t i = 0; i < other.Size(); ++i)
        samples[start + i] += other.samples[i] * gain;
}

Signal operator+(Signal a, const Signal& b)
{
    a.Mix(b);
    return a;
}

Signal operator*(Signal signal, const Curve& gain)
{
    const Signal trace = Trace(gain, signal.Size());
    for (size_t i = 0; i < signal.Size(); ++i)
        signal.samples[i] *= trace.samples[i];
    return signal;
}

Signal Signal::LowPass(const Curve& hertz, double q) const
{
    return Filter(*this, Band::Low, hertz, q);
}

Signal Signal::HighPass(const Curve& hertz, double q) const
{
    return Filter(*this, Band::High, hertz, q);
}

Signal Signal::BandPass(const Curve& hertz, double q) const
{
    return Filter(*this, Band::Middle, hertz, q);
}

Signal Signal::Driven(double drive) const
{
    Signal driven = *this;
    for (float& sample : driven.samples)
        sample = std::tanh(sample * float(drive));
    return driven;
}

Signal Signal::After(double seconds) const
{
    Signal late;
    late.Mix(*this, Frames(seconds));
    return late;
}

// `resize` pads with silence or drops the end before the fade is applied, so the fade always falls
// within the new length.
Signal Signal::Lasting(double seconds) const
{
    Signal cut = *this;
    cut.samples.resize(Frames(seconds));
    return cut * Hold(0.0005, seconds * 0.8, seconds * 0.2);
}

// Needs at least `period` plus 0.05 seconds of signal. With 5 seconds and a period of 4 it keeps
// seconds 1 to 5, and fades their end into seconds 0.95 to 1, so that the last frame leads into
// the first.
Signal Signal::Looped(double period) const
{
    const size_t length = Frames(period), blend = Frames(0.05);
    Signal loop;
    loop.samples.assign(samples.end() - std::ptrdiff_t(length), samples.end());
    for (size_t back = 1; back <= blend; ++back) {
        float& sample = loop.samples[length - back];
        sample = std::lerp(samples.at(Size() - length - back), sample, float(back) / float(blend));
    }
    return loop;
}

Signal Signal::Echoes(double delay, double feedback) const
{
    Signal echoes = *this;
    DelayLine line(delay);
    float dull = 0;
    for (float& sample : echoes.samples) {
        // The low-pass sits inside the loop, so each repeat passes through it once more than the
        // one before.
        dull += 0.4f * (line.Oldest() - dull);
        line.Push(sample + dull * float(feedback));
        sample = dull;
    }
    return echoes;
}

// Eight delay lines that feed each other through a reflection, which neither gains nor loses energy.
Signal Signal::Reverberation(double seconds, double size) const
{
    constexpr std::array kDelays{0.0311, 0.0379, 0.0433, 0.0517, 0.0599, 0.0683, 0.0797, 0.0919};
    std::vector<DelayLine> lines;
    std::array<float, kDelays.size()> kept{}, dull{};
    for (size_t k = 0; k < kDelays.size(); ++k) {
        lines.emplace_back(kDelays[k] * size);
        // The loss for one trip through the line. At 0.0311 seconds in a 2.2 second hall it is
        // 0.85 dB, and some 71 trips make up the 60.
        kept[k] = Gain(-60 * kDelays[k] * size / seconds);
    }

    Signal answer = Diffused(*this, size);
    for (float& sample : answer.samples) {
        for (size_t k = 0; k < dull.size(); ++k)
            dull[k] += 0.6f * (lines[k].Oldest() * kept[k] - dull[k]);
        // Taking away twice the mean is the reflection. A lone 1 gives 0.25 here, leaving 0.75 in
        // its own line and -0.25 in seven others, whose squares still add up to 1.
        const float shared = std::accumulate(dull.begin(), dull.end(), 0.0f) * 2 / dull.size();
        for (size_t k = 0; k < dull.size(); ++k)
            lines[k].Push(dull[k] - shared + (k % 2 ? sample : -sample));
        sample = shared;
    }
    return answer;
}

Signal Signal::InHall(double seconds, double wet) const
{
    const Signal dry = *this + Signal(Size() + Frames(seconds));
    return dry + dry.Reverberation(seconds) * wet;
}

// Slides a window of 2205 frames along by adding the square that enters and taking off the one
// that leaves. A shorter sound is measured as if padded with silence. The signal must not be
// silent, as its energy is the divisor.
Signal Signal::Levelled(double decibels) const
{
    const size_t window = Frames(0.05);
    double energy = 0, most = 0;
    for (size_t i = 0; i < Size(); ++i) {
        const double entering = samples[i], leaving = i < window ? 0 : samples[i - window];
        energy += entering * entering - leaving * leaving;
        most = std::max(most, energy);
    }
    return *this * (Gain(decibels) / std::sqrt(most / double(window)));
}

void Limit(std::vector<Signal>& channels)
{
    constexpr float kAttack = 1 / (0.004f * kRate), kRelease = 1 / (0.25f * kRate); // gain a frame
    const float ceiling = Gain(-1.5);

    std::vector<float> gains(channels.front().Size(), 1.0f);
    // The gain that just brings the louder channel to the ceiling, and 1 where neither exceeds it.
    for (const Signal& channel : channels)
        for (size_t i = 0; i < gains.size(); ++i)
            gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(channel.samples[i])));
    // Backwards first, so the gain is already down when a peak arrives, then forwards for a slow
    // recovery. Both passes only lower gains, so the ceiling still holds. A dip to 0.5 begins 2 ms
    // ahead and takes an eighth of a second to heal.
    for (size_t i = gains.size() - 1; i > 0; --i)
        gains[i - 1] = std::min(gains[i - 1], gains[i] + kAttack);
    for (size_t i = 1; i < gains.size(); ++i)
        gains[i] = std::min(gains[i], gains[i - 1] + kRelease);

    for (Signal& channel : channels)
        for (size_t i = 0; i < gains.size(); ++i)
            channel.samples[i] *= gains[i];
}

} // namespace bake::sound
