/*
 * Each function plays one note or beat: it mixes a few sources, filters them and shapes the result
 * with an envelope. All take the same three parameters, so they can stand in for one another, and
 * leave unnamed those they ignore. Held instruments sound a little longer than `held` to fit their
 * release; struck ones have a fixed length. `take` seeds the ensembles and the noise.
 */
#include "tools/bake/sound/Instruments.h"

#include "tools/bake/sound/Sources.h"

namespace bake::sound {

Signal Strings(double hertz, double held, uint32_t take)
{
    // The extra 0.9 seconds are exactly the release, so the sound ends in silence.
    return Ensemble(held + 0.9, hertz, 0.007, take).LowPass(Glide(800, 2400, 0.7)) * Hold(0.3, held, 0.9);
}

Signal Brass(double hertz, double held, uint32_t take)
{
    const double seconds = held + 0.15;
    // Each note starts 1.5 percent flat and slides up within a few hundredths of a second.
    const Curve pitch = Glide(hertz * 0.985, hertz, 0.02) * Wobble(1, 0.003, 5.5);
    const Signal reeds = Ensemble(seconds, pitch, 0.005, take) + Square(seconds, pitch * 0.5) * 0.35;
    // The product of the glides opens the filter quickly from 1625 Hz and then lets it settle
    // toward 3000. Letting go at held - 0.03 with a release of 0.18 ends right at `seconds`;
    // change these together.
    return reeds.LowPass(Glide(0.25, 1, 0.025) * Glide(6500, 3000, 0.25), 1.1) *
           Hold(0.012, held - 0.03, 0.18) * Glide(1, 0.75, 0.2);
}

Signal Flute(double hertz, double held, uint32_t take)
{
    const double seconds = held + 0.3;
    const Signal breath = Hiss(seconds, take).BandPass(hertz * 2, 5) * 0.3;
    return (Fm(seconds, Wobble(hertz, hertz * 0.004, 5), 1, Glide(1.5, 0.9, 0.2)) + breath).HighPass(150) *
           Hold(0.06, held - 0.04, 0.34);
}

Signal Bell(double hertz, double /*held*/, uint32_t /*take*/)
{
    // After 3 seconds, over four and a half lags, about a hundredth is left.
    const Signal body = Fm(3, hertz, 2, Glide(1.4, 0.3, 0.3)) * Strike(0.65, 0.003);
    return (body + Sine(1, hertz * 4.01) * Strike(0.11) * 0.2).Lasting(3);
}

Signal Pluck(double hertz, double /*held*/, uint32_t take)
{
    const Signal string = Ensemble(0.6, hertz, 0.003, take) + Square(0.6, hertz) * 0.5;
    // The cutoff sinks to one and a half times the pitch, so the bright start soon dulls.
    return (string.LowPass(Glide(5000, hertz * 1.5, 0.05), 1.5) * Strike(0.12, 0.002)).Lasting(0.6);
}

Signal SoftBass(double hertz, double held, uint32_t /*take*/)
{
    const double seconds = held + 0.15;
    return (Sine(seconds, hertz) + Saw(seconds, hertz).LowPass(380) * 0.8) * Hold(0.02, held - 0.05, 0.2) *
           Glide(1, 0.55, 0.7);
}

Signal HardBass(double hertz, double held, uint32_t /*take*/)
{
    const double seconds = held + 0.02;
    const Signal growl = Saw(seconds, hertz).LowPass(Glide(2400, 420, 0.06), 1.8).Driven(2);
    // The sine joins after the drive, which leaves the low end undistorted.
    return (growl + Sine(seconds, hertz) * 0.5) * Hold(0.003, held - 0.025, 0.04);
}

Signal Kick(double /*hertz*/, double /*held*/, uint32_t take)
{
    // The pitch drop makes the thump: from 190 Hz it is down to about 101 after 0.022 seconds.
    const Signal skin = (Sine(0.35, Glide(190, 50, 0.022)) * Strike(0.075)).Driven(1.8);
    return (skin + Hiss(0.05, take).BandPass(3000, 1) * Strike(0.005) * 0.7).Lasting(0.35);
}

Signal Snare(double /*hertz*/, double /*held*/, uint32_t take)
{
    const Signal wires = Hiss(0.4, take).HighPass(900).LowPass(8000) * Strike(0.065);
    // Here the drive comes after the mix, so it binds wires and drum into one sound.
    return (wires + Sine(0.4, Glide(290, 185, 0.015)) * Strike(0.04) * 0.8).Driven(1.6).Lasting(0.4);
}

Signal Rim(double /*hertz*/, double /*held*/, uint32_t take)
{
    return Ring(480, 0.02, {1, 2.3, 3.6}) + Hiss(0.2, take).BandPass(2600, 1.2) * Strike(0.022);
}

Signal Tom(double /*hertz*/, double /*held*/, uint32_t take)
{
    const Signal stick = Hiss(0.3, take).LowPass(1400) * Strike(0.03);
    return (Sine(0.8, Glide(175, 98, 0.05)) * Strike(0.14) + stick).Driven(1.5).Lasting(0.8);
}

Signal HiHat(double /*hertz*/, double /*held*/, uint32_t take)
{
    // The 0.2 seconds are nine lags of the strike, so next to nothing is cut off.
    return (Hiss(0.2, take) + Fm(0.2, 5300, 0.413, 3) * 0.3).HighPass(7000).LowPass(13000) * Strike(0.022);
}

Signal Cymbal(double /*hertz*/, double /*held*/, uint32_t take)
{
    const Signal metal = Hiss(3, take) + Fm(3, 3170, 0.2137, 9) * 0.25;
    return (metal.HighPass(3200).LowPass(Glide(14000, 6000, 1)) * Strike(0.6, 0.003)).Lasting(3);
}

Signal Riser(double hertz, double held, uint32_t take)
{
    // Climbs four octaves, from 200 to 3200 Hz for example, and is loudest just as it arrives at
    // `held`.
    return Hiss(held + 0.1, take).BandPass(Sweep(hertz, hertz * 16, held), 2.5) * Swell(held, 0.1);
}

} // namespace bake::sound
