#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Sources.h"

namespace bake::sound {

namespace {

// Loops last a whole number of seconds, so any whole number of hertz fits them. Their layers run this long.
constexpr double kRun = 5;

// The first instant of a hit.
Signal Snap(double hertz, double lag, uint32_t seed)
{
    return Hiss(8 * lag, seed).BandPass(hertz, 0.9) * Strike(lag, 0.0005);
}

// The weight of a hit: a low tone that drops.
Signal Thump(double from, double to, double lag)
{
    return Sine(8 * lag, Glide(from, to, lag / 2)) * Strike(lag, 0.002);
}

// Fire that roars and darkens, over a thump, with debris falling after it. All of it scales with `lag`.
Signal Blast(double lag, double bright, double deep, uint32_t seed)
{
    const double seconds = 8 * lag;
    const Signal fire = Hiss(seconds, seed).LowPass(Glide(bright, deep * 7, lag * 0.6)) * Strike(lag, 0.003);
    const Signal roll = Hiss(seconds, seed + 1).LowPass(deep * 3, 1.2) * Strike(lag * 1.4, lag / 4);
    const Signal debris =
        Crackle(seconds, Glide(900, 20, lag), seed + 2).BandPass(Glide(3200, 1200, lag * 2), 2);
    return (fire * 2 + roll * 5 + Thump(deep * 3, deep, lag * 0.6) * 0.7).Driven(1.6).LowPass(bright) +
           debris * Strike(lag * 1.8, lag / 3) * 2.2 + Snap(2200, 0.012, seed + 3);
}

// Debris on the hull: a knock, and a plate that rings out of tune with itself.
Signal Clang(double hertz, std::initializer_list<double> ratios, uint32_t seed)
{
    const Signal plate = Ring(hertz, 0.13, ratios) * 0.7 + Ring(hertz * 3.37, 0.11, ratios) * 0.5;
    return (Snap(3000, 0.008, seed) * 1.5 + plate + Thump(180, 85, 0.035) * 0.7).Driven(1.1).InHall(0.4, 0.3);
}

// A force field: two beating tones with a shimmer that circles `pulse` times a second.
Signal Hum(double hertz, double shimmer, double pulse)
{
    const Signal tones = Saw(kRun, hertz) + Saw(kRun, hertz + 1) * 0.4 + Saw(kRun, hertz * 1.5) * 0.5;
    return tones.LowPass(hertz * 3) + tones.BandPass(Wobble(shimmer, shimmer * 0.35, pulse), 6) * 1.6;
}

// A lens motor that runs from one pitch to another and latches.
Signal Servo(double from, double to)
{
    const Curve pitch = Sweep(from, to, 0.28);
    const Signal motor = Saw(0.4, pitch).BandPass(pitch * 3, 2) + Hiss(0.4, 50).BandPass(pitch * 7, 3) * 0.6;
    return motor * Hold(0.04, 0.22, 0.1) + Snap(1800, 0.005, 51).After(0.28) * 0.7;
}

Signal Beep(double hertz, double held)
{
    return Fm(held + 0.04, hertz, 2, 0.5) * Hold(0.004, held, 0.04);
}

Signal Chime(double hertz, double lag)
{
    return Fm(8 * lag, hertz, 3, Glide(1.1, 0.1, lag / 2)) * Strike(lag, 0.002);
}

Signal Whoosh(double from, double to, double rise, double fall, uint32_t seed)
{
    return Hiss(rise + fall, seed).BandPass(Sweep(from, to, rise + fall / 2), 2.2) * Swell(rise, fall);
}

constexpr Sound kSounds[]{
    // The player's guns are round and short, with little where the ear is sorest; the enemy's buzz.
    {"laser", Play::Once, 0.3, -18,
     [] {
         const Signal bolt = Fm(0.3, Glide(1900, 330, 0.045), 0.5, Glide(1.6, 0.3, 0.04)) * Strike(0.05);
         return (Snap(2400, 0.004, 1) * 0.5 + bolt + Thump(220, 90, 0.03) * 0.6)
             .LowPass(4200)
             .InHall(0.3, 0.2);
     }},
    {"beam_laser", Play::Once, 0.36, -21,
     [] {
         const Signal beam =
             Ensemble(0.3, Glide(420, 294, 0.03), 0.012, 2).LowPass(Glide(4200, 900, 0.09), 2.5);
         const Signal core = Sine(0.3, Wobble(880, 30, 45)) * 0.3;
         return ((beam + core) * Hold(0.004, 0.13, 0.13) + Thump(260, 110, 0.025) * 0.7).InHall(0.3, 0.2);
     }},
    {"enemy_laser", Play::Once, 0.4, -17,
     [] {
         const Curve pitch = Glide(950, 130, 0.07);
         const Signal bolt = (Square(0.4, pitch) + Saw(0.4, pitch * 1.41) * 0.7).LowPass(pitch * 5, 2);
         return (Snap(1500, 0.006, 3) + bolt * Strike(0.07)).InHall(0.35, 0.25);
     }},
    {"enemy_beam_laser", Play::Once, 1.0, -18,
     [] {
         const Signal ray = Fm(0.9, Glide(190, 104, 0.08), 2.01, Glide(9, 4, 0.3)) * Wobble(0.8, 0.2, 27);
         const Signal sear = Hiss(0.9, 4).BandPass(Sweep(3400, 1100, 0.8), 4);
         return ((ray + sear * 1.5) * Hold(0.015, 0.4, 0.5) + Snap(1200, 0.015, 5)).InHall(0.5, 0.25);
     }},
    {"ioncannon", Play::Once, 0.85, -18,
     [] {
         const Signal flame = Hiss(0.85, 6).BandPass(Sweep(2400, 420, 0.7), 1.4) * Wobble(1, 0.25, 38);
         const Signal whine = Saw(0.85, Sweep(170, 520, 0.6)).LowPass(1300) * 0.16;
         return Snap(900, 0.015, 7) * 1.5 + Thump(170, 58, 0.06) * 0.8 +
                (flame * 2.4 + whine) * Swell(0.06, 0.8);
     }},

    // Hits and explosions, from small to large.
    {"laser_exp", Play::Once, 0.3, -20,
     [] {
         const Signal sizzle = Crackle(0.3, 1500, 8).BandPass(Sweep(4200, 1800, 0.25), 1.5) * Strike(0.07);
         const Signal burst = Hiss(0.3, 9).LowPass(Glide(4500, 500, 0.03), 1.5) * Strike(0.04);
         return burst * 1.5 + sizzle * 2 + Thump(380, 130, 0.025) * 0.6;
     }},
    {"rocket_exp", Play::Once, 0.9, -16, [] { return Blast(0.14, 6500, 68, 10).InHall(0.7, 0.3); }},
    {"fighter_exp", Play::Once, 1.5, -13,
     [] {
         const Signal wreck = Fm(1, Sweep(620, 110, 0.8), 1.41, 2) * Strike(0.2, 0.04) * 0.14;
         return (Blast(0.24, 5500, 54, 14) + Blast(0.1, 3500, 80, 18).After(0.13) * 0.5 + wreck)
             .InHall(1.2, 0.35);
     }},
    // The hull groans and bursts twice before the ship blows apart, a second and a half in.
    {"flagship_exp", Play::Once, 4.4, -12,
     [] {
         const Signal groan = Ensemble(1.8, Sweep(96, 52, 1.6), 0.03, 22).BandPass(Sweep(600, 240, 1.6), 4);
         const Signal bursts = Blast(0.28, 3800, 46, 23) * 0.65 + Blast(0.16, 4500, 62, 27).After(0.7) * 0.45;
         const Signal fire = Hiss(1.8, 21).LowPass(Sweep(400, 2200, 1.5)) * Swell(1.45, 0.3);
         return (bursts + groan * Swell(0.9, 0.9) * 1.3 + fire * 0.8 + Blast(0.62, 4800, 36, 31).After(1.5))
             .InHall(2.4, 0.35);
     }},
    {"exp2_bonus", Play::Once, 0.6, -20,
     [] {
         const Signal pop = Sine(0.2, Glide(260, 900, 0.02)) * Strike(0.025) + Snap(2000, 0.005, 35);
         return (pop + Chime(1568, 0.06).After(0.04) * 0.3 + Chime(1175, 0.08).After(0.11) * 0.25)
             .InHall(0.5, 0.3);
     }},
    {"field", Play::Once, 0.5, -17,
     [] {
         const Signal glance =
             Fm(0.5, Glide(520, 1250, 0.05), 1.5, Glide(3, 0.3, 0.05)) * Wobble(0.7, 0.3, 34);
         return (Snap(4000, 0.004, 36) + glance * Strike(0.09) + Thump(300, 150, 0.04) * 0.6)
             .InHall(0.4, 0.3);
     }},
    {"metal1", Play::Once, 0.55, -16,
     [] {
         return Clang(233, {1, 1.59, 2.31, 3.89, 5.43, 7.71, 10.9}, 37);
     }},
    {"metal2", Play::Once, 0.55, -16,
     [] {
         return Clang(347, {1, 1.07, 2.76, 3.41, 5.4, 8.93}, 38);
     }},
    {"metal3", Play::Once, 0.55, -16,
     [] {
         return Clang(162, {1, 2.13, 2.92, 4.61, 6.27, 9.13, 13.7}, 39);
     }},

    // Engines and fields. Mostly noise for the fighters, since eight copies of a tone would beat.
    {"small_engine", Play::Looped, 4, -26,
     [] {
         const Signal jet = Hiss(kRun, 40).BandPass(Wobble(480, 50, 0.5), 1.3).LowPass(2200) * 4;
         return jet + Hiss(kRun, 41).BandPass(1450, 25) * 2.5 +
                Saw(kRun, Wobble(118, 1.5, 3)).LowPass(420) * 0.25;
     }},
    {"destroyer_engine", Play::Looped, 4, -19,
     [] {
         const Signal drone = (Saw(kRun, 46) + Saw(kRun, 46.5) * 0.4 + Saw(kRun, 69) * 0.6).LowPass(300, 1.6);
         // The turbine is what small loudspeakers can play of it.
         const Signal turbine = Saw(kRun, 92).BandPass(Wobble(560, 120, 0.25), 3) * 1.8;
         return (drone + turbine) * Wobble(0.85, 0.15, 3) + Hiss(kRun, 42).LowPass(240).LowPass(900) * 4;
     }},
    {"permfield", Play::Looped, 2, -27, [] { return Hum(98, 800, 0.5); }},
    {"fighter_pole", Play::Looped, 2, -27, [] { return Hum(220, 1700, 4); }},
    {"destroyer_pole", Play::Looped, 2, -26, [] { return Hum(146, 1200, 2.5) * Wobble(0.85, 0.15, 5); }},
    {"flagship_pole", Play::Looped, 2, -24,
     [] { return Hum(74, 650, 1) + Sine(kRun, Wobble(880, 5, 6)) * Wobble(0.06, 0.05, 1); }},

    // The cockpit. The hull's alarm wails and the planet's tolls twice, both once a second.
    {"siren", Play::Looped, 1, -23,
     [] { return Square(kRun, Wobble(620, 190, 1)).LowPass(1700, 1.2) * Wobble(0.7, 0.3, 1); }},
    {"warning", Play::Looped, 1, -22,
     [] {
         const Signal call =
             Beep(440, 0.15) + Beep(880, 0.15) * 0.4 + (Beep(311, 0.22) + Beep(622, 0.22) * 0.4).After(0.22);
         return call.InHall(0.5, 0.3).Lasting(1).After(1);
     }},
    {"bomb", Play::Once, 0.7, -16,
     [] {
         const Signal unlock = Snap(2200, 0.008, 43) + Ring(520, 0.025, {1, 2.4, 4.1}) * 0.6;
         const Signal seat =
             Snap(1100, 0.02, 44) * 1.5 + Thump(170, 62, 0.07) + Ring(196, 0.08, {1, 2.7, 5.2});
         return (unlock + Whoosh(700, 2200, 0.12, 0.06, 45) * 0.7 + seat.After(0.16)).InHall(0.4, 0.25);
     }},
    {"inc", Play::Once, 0.4, -24, [] { return Servo(170, 400); }},
    {"dec", Play::Once, 0.4, -24, [] { return Servo(400, 170); }},
    {"fake", Play::Once, 0.15, -25,
     [] {
         return Snap(2600, 0.004, 46) + Ring(760, 0.01, {1, 2.2}) +
                (Snap(1300, 0.007, 47) + Ring(310, 0.014, {1, 2.9})).After(0.045) * 0.8;
     }},
    {"done", Play::Once, 0.5, -20,
     [] {
         return (Beep(1175, 0.04) + (Beep(1760, 0.17) + Beep(880, 0.17) * 0.5).After(0.08)).InHall(0.3, 0.2);
     }},
    {"done2", Play::Once, 0.14, -23, [] { return Beep(1175, 0.045).InHall(0.15, 0.15); }},

    // The screens. The messages sound bare fifths, which suit good news and bad, and both tunes' keys.
    {"bigm", Play::Once, 2.6, -15,
     [] {
         const Signal horns =
             Ensemble(2, 110, 0.006, 52) + Ensemble(2, 165, 0.006, 53) + Ensemble(2, 220, 0.006, 54);
         const Signal arrival = horns.LowPass(Glide(3200, 500, 0.4), 1.3) * Strike(0.45, 0.02) * 0.6 +
                                Thump(140, 55, 0.2) * 0.7 + Chime(880, 0.3) * 0.2;
         return (Whoosh(300, 3600, 0.35, 0.3, 55) * 1.3 + arrival.After(0.32)).InHall(1.8, 0.45);
     }},
    {"smallm", Play::Once, 1.1, -22,
     [] {
         const Signal notes = Chime(880, 0.09) + Chime(1319, 0.14).After(0.09) * 0.8;
         return (Whoosh(800, 4200, 0.14, 0.2, 56) + notes.After(0.12) * 0.6).InHall(0.9, 0.35);
     }},
    {"type", Play::Once, 0.04, -33, [] { return Chime(1319, 0.007) + Snap(3000, 0.002, 57) * 0.3; }},
    {"type2", Play::Once, 0.04, -34,
     [] {
         return Snap(3200, 0.003, 58) + Ring(930, 0.006, {1, 2.1});
     }},
    {"select", Play::Once, 0.25, -21,
     [] {
         const Signal notes = Chime(659, 0.025) + Chime(988, 0.045).After(0.045);
         return (Snap(2800, 0.003, 59) * 0.6 + notes + Thump(240, 140, 0.015) * 0.5).InHall(0.25, 0.2);
     }},
};

} // namespace

Signal Sound::Render() const
{
    const Signal raw = make().HighPass(25); // takes out any offset
    return (play == Play::Looped ? raw.Looped(seconds) : raw.Lasting(seconds)).Levelled(level);
}

std::span<const Sound> Sounds()
{
    return kSounds;
}

} // namespace bake::sound
