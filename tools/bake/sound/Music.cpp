/*
 * Writes three pieces of music as text for `Song` to play. Each piece opens a section by naming
 * its chords, one to a bar, lays parts over it, and after the last section mixes down to two
 * channels. The helpers add a ready-made accompaniment to whichever section is open, so they must
 * come after `Section`, and further parts may be laid on top. Figures follow the harmony by digit,
 * so one helper fits different chords, while tunes name their notes and have to be matched to the
 * chords by hand.
 */
#include "tools/bake/sound/Music.h"

#include "tools/bake/sound/Instruments.h"
#include "tools/bake/sound/Song.h"

#include <string>

namespace bake::sound {

namespace {

// Notes are brought to a common loudness before `level` applies, so these levels compare directly
// from one instrument to the next. The hall and echo amounts are scaled by it too, so a `Softer`
// part keeps its proportion of both.
constexpr Track kStrings{.instrument = Strings, .level = -27, .hall = 0.6, .wide = true};
constexpr Track kBrass{.instrument = Brass, .level = -16, .hall = 0.4, .echo = 0.2, .wide = true};
constexpr Track kFlute{.instrument = Flute, .level = -21, .pan = 0.15, .hall = 0.5, .echo = 0.2};
constexpr Track kBell{.instrument = Bell, .level = -20.5, .pan = -0.15, .hall = 0.5, .echo = 0.25};
constexpr Track kPluck{.instrument = Pluck, .level = -26, .hall = 0.3, .echo = 0.45, .wide = true};
constexpr Track kSoftBass{.instrument = SoftBass, .level = -20};
constexpr Track kHardBass{.instrument = HardBass, .level = -19};
constexpr Track kKick{.instrument = Kick, .level = -13};
constexpr Track kSnare{.instrument = Snare, .level = -17, .hall = 0.3};
constexpr Track kRim{.instrument = Rim, .level = -28, .pan = -0.2, .hall = 0.7};
constexpr Track kTom{.instrument = Tom, .level = -17, .pan = -0.25, .hall = 0.4};
constexpr Track kHiHat{.instrument = HiHat, .level = -30, .pan = 0.35};
constexpr Track kCymbal{.instrument = Cymbal, .level = -26, .hall = 0.3, .wide = true};
constexpr Track kRiser{.instrument = Riser, .level = -28, .hall = 0.5, .wide = true};

constexpr int kOctaveDown = -12;
// The bass note, 0, is left out, because the bass tracks play it.
constexpr std::string_view kWholeChord = "1+2+3:16";
constexpr std::string_view kOneStroke = "C4";

// The voicings: a bass note and three above, which move as little as they can from chord to chord.
const std::string kA = "A1+A3+C#4+E4 ", kAm = "A1+A3+C4+E4 ", kBb = "Bb1+Bb3+D4+F4 ", kB = "B1+F#3+B3+D#4 ",
                  kBsus = "B1+F#3+B3+E4 ", kBm = "B1+B3+D4+F#4 ", kC = "C2+G3+C4+E4 ",
                  kCmaj7 = "C2+G3+B3+E4 ", kD = "D2+A3+D4+F#4 ", kDm = "D2+A3+D4+F4 ", kEm = "E2+G3+B3+E4 ",
                  kEm9 = "E2+G3+B3+F#4 ", kF = "F2+A3+C4+F4 ", kFsm = "F#2+A3+C#4+F#4 ", kG = "G1+G3+B3+D4 ",
                  kGm = "G1+Bb3+D4+G4 ";

// Has no bass or beat, so that a caller can add its own. The pluck's 2 carries on to the words
// after it: eight notes of 2 fill the 16 steps.
void Drift(Song& song)
{
    song.Figure(kStrings, kWholeChord);
    song.Figure(kPluck.Softer(2), "1:2 2 3 1' 2' 1' 3 2");
}

void Stroll(Song& song)
{
    Drift(song);
    song.Figure(kSoftBass, "0:10 0:4 0':2");
    song.Beat(kKick.Softer(7), "X.........x.....");
    // Thirty-two characters make a pattern of two bars, so a section needs an even number of bars
    // to play it whole.
    song.Beat(kRim, "....x.......X.......x.......X..o");
    song.Beat(kHiHat.Softer(5), "o.x.o.x.o.x.o.xo");
}

void Drive(Song& song)
{
    // A melody plays once, so the cymbal marks only the start of the section, where a beat would
    // come round again.
    song.Melody(kCymbal, kOneStroke);
    song.Figure(kStrings, kWholeChord);
    song.Figure(kHardBass, "0:2 0:1 0 0':2 0:1 0 0:2 0:1 0 0':2 0");
    song.Beat(kKick, "X...X...X...X...X...X...X...X.x.");
    song.Beat(kSnare, "....X.......X.......X..o....X...");
    song.Beat(kHiHat, "xoXoxoXoxoXoxoXx");
}

// Feels half as fast as `Drive` at the same tempo, since the main snare stroke falls once a bar,
// on step 8, instead of on steps 4 and 12.
void Soar(Song& song)
{
    song.Melody(kCymbal, kOneStroke);
    song.Figure(kStrings, "1+2+3+1':16");
    // 3 + 3 + 2 twice over makes 16. Without a bar line nothing checks the sum, and a longer
    // figure would run into the next bar's.
    song.Figure(kHardBass, "0:3 0 0:2 0:3 0 0':2");
    song.Figure(kPluck, "1:1 2 3 1' 2' 3' 2' 1' 1 2 3 1' 2' 1' 3 2");
    song.Beat(kKick, "X.....x...x.....");
    song.Beat(kSnare, "........X.......");
    song.Beat(kHiHat, "X.x.");
}

void March(Song& song)
{
    Drift(song);
    song.Melody(kCymbal.Softer(3), kOneStroke);
    song.Figure(kSoftBass, "0:6 0:2 0:8");
    song.Beat(kKick.Softer(4), "X.....o.X.......");
    song.Beat(kSnare.Softer(7), "....X..o.o..X.oo");
    // Eight characters cover the last half bar of the section, and sound on top of the beats,
    // which do not stop for them.
    song.Fill(kTom.Softer(3), "x.xxX.X.");
}

} // namespace

// "Night Side", in E minor. It thins out to the strings it began with and rests on the dominant.
std::vector<Signal> MenuMusic()
{
    // Two sections continue these four bars in their own way and a third plays them alone.
    // Whatever is appended should begin with its own length, or it inherits the 2 of the closing
    // rest.
    const std::string opening = "B4:6 E5:2 F#5:4 G5 | E5:12 r:2 D5 | B4:6 D5:2 G5:4 B5 | A5:8 F#5:6 r:2 | ";
    // The space that ends each voicing keeps joined chords apart, so this makes four bars, as many
    // as `opening` has.
    const std::string openingChords = kEm9 + kCmaj7 + kG + kD;
    // At 80 beats a minute a sixteenth lasts 0.1875 seconds and a bar 3, so the 36 bars below take
    // 108 seconds before the tail.
    Song song(80, 3.6);

    song.Section(kEm9 + kCmaj7 + kEm9 + kD);
    Drift(song);
    song.Figure(kSoftBass.Softer(4), "0:16");

    song.Section(openingChords + kEm + kCmaj7 + kAm + kBsus);
    Drift(song);
    song.Figure(kSoftBass, "0:16");
    song.Beat(kHiHat.Softer(7), "..x...o.");
    song.Melody(kBell, opening + "G5:6 F#5:2 E5:4 B4 | E5:6 G5:2 B5:8 | A5:6 G5:2 E5:4 C5 | F#5:16 |");

    song.Section(openingChords + kCmaj7 + kAm + kB + kEm);
    Stroll(song);
    const std::string answer = opening + "G5:6 F#5:2 E5:4 G5 | C6:6 B5:2 A5:4 E5 | F#5:8 D#5:4 F#5 | E5:16 |";
    song.Melody(kBell, answer);
    song.Melody(kFlute.Softer(3), answer, kOctaveDown);

    song.Section(kC + kD + kBm + kEm + kAm + kD + kG + kB);
    Stroll(song);
    song.Melody(kCymbal.Softer(8), kOneStroke);
    // Joins the strings that `Stroll` has already laid down, with the chord's top two notes an
    // octave up.
    song.Figure(kStrings.Softer(3), "2'+3':16");
    song.Melody(kFlute, "r:2 E5 G5 E5 C5:8 | r:2 F#5 A5 F#5 D5:8 | r:2 F#5 A5 B5 D6:4 B5 | G5:12 F#5:2 G5 | "
                        "A5:6 C6:2 B5:4 A5 | F#5:6 A5:2 G5:4 F#5 | G5:4 D5 B4 D5 | D#5:8 F#5 |");

    song.Section(openingChords);
    Stroll(song);
    song.Melody(kBell, opening);

    song.Section(kCmaj7 + kAm + kBsus + kB);
    Drift(song);
    song.Figure(kSoftBass.Softer(4), "0:16");
    // B4 inherits the 16 of C5, and the section's fourth bar is left without a bell.
    song.Melody(kBell.Softer(3), "G5:8 E5 | C5:16 | B4 |");
    return song.Mixdown(-20, 1.5);
}

// "Hold the Line", in D minor. It breaks off on the dominant, which its first bar answers.
std::vector<Signal> BattleMusic()
{
    // In the second bar D5 inherits the 3 of E5, so 3 + 3 + 2 + 8 fills it. `call` and `answer`
    // both begin with these four bars, as their chords do with `mottoChords`, so a change here has
    // to suit both.
    const std::string motto =
        "D5:6 A4:2 D5 E5 F5:4 | E5:3 D5 C5:2 A4:8 | Bb4:6 F4:2 Bb4 C5 D5:4 | E5:3 D5 C5:2 G4:4 C5 | ";
    const std::string call =
        motto + "D5:6 A4:2 D5 E5 F5:4 | A5:6 G5:2 F5:4 C5 | D5:3 F5 G5:2 Bb5:4 A5:2 G5 | A5:8 E5:4 C#5 | ";
    const std::string answer =
        motto + "G5:6 F5:2 D5:4 Bb4 | F5:6 E5:2 D5:4 F5 | E5:3 F5 G5:2 E5:4 C#5 | D5:12 r:4 | ";
    const std::string hope = "F5:8 D5:4 F5 | G5:8 E5:4 G5 | A5:6 C6:2 A5:4 E5 | F5:12 E5:2 D5 | "
                             "Bb4:4 D5 G5 F5 | E5:6 F5:2 G5:8 | A5:6 G5:2 F5:4 A5 | E5:12 r:4 | ";
    const std::string mottoChords = kDm + kDm + kBb + kC;
    const std::string callChords = mottoChords + kDm + kF + kGm + kA;
    const std::string answerChords = mottoChords + kGm + kBb + kA + kDm;
    const std::string hopeChords = kBb + kC + kAm + kDm + kGm + kC + kF + kA;
    // 1' comes back on steps 0, 3, 6, 9 and 12, so it slides across the beats until the next bar
    // starts it afresh.
    const std::string_view ostinato = "1':1 3 2 1' 3 2 1' 3 2' 1' 3 2' 1' 3 2 3";
    Song song(140, 2.2);

    song.Section(mottoChords);
    song.Melody(kCymbal, kOneStroke);
    song.Melody(kBrass.Softer(3), "D3+A3+D4:12");
    song.Figure(kHardBass, "0:2 0 0 0 0 0 0 0");
    song.Figure(kPluck, ostinato);
    song.Beat(kTom, "X..x..x.X..x..o.");
    // A4 inherits the 32 of the rest: two bars of silence, then a climb through the last two that
    // ends where the next section begins.
    song.Melody(kRiser, "r:32 A4");

    song.Section(kDm + kDm + kBb + kA);
    Drive(song);
    song.Figure(kPluck, ostinato);
    // The gap in the fill, steps 11 and 12 of the last bar, is where the snare of `Drive` strikes
    // its own loud 12.
    song.Fill(kSnare, "oxx..xXX");

    song.Section(callChords + answerChords);
    Drive(song);
    // Each rest inherits the 2, which puts the chords between the beats, on steps 2, 6, 10 and 14.
    song.Figure(kPluck.Softer(3), "r:2 1+3 r 1+3 r 1+3 r 2+1'");
    song.Melody(kBrass, call + answer);
    song.Fill(kTom, "X.xX.xXx");

    song.Section(hopeChords);
    Soar(song);
    song.Melody(kFlute, hope);
    song.Melody(kBell, hope);

    song.Section(hopeChords);
    Soar(song);
    song.Melody(kFlute, hope);
    // The same tune and chords as in the section before, with brass an octave down in place of the
    // bell.
    song.Melody(kBrass, hope, kOctaveDown);
    song.Fill(kTom, "X..X..Xx");

    // The lull: the motto from afar, over a heartbeat.
    song.Section(callChords);
    song.Figure(kStrings, kWholeChord);
    song.Figure(kSoftBass, "0:16");
    song.Beat(kKick.Softer(3), "X..x............");
    song.Beat(kRim, "........X.....o.");
    song.Beat(kHiHat.Softer(3), "xooo");
    song.Melody(kBell, call);

    song.Section(kGm + kBb + kC + kA);
    song.Figure(kBrass.Softer(7), "1+2+3:2 r:1 1+2+3:2 r:1 1+2+3:6 r:4");
    song.Figure(kHardBass, "0:2 0 0 0 0 0 0 0'");
    song.Figure(kPluck, ostinato);
    song.Beat(kKick, "X...");
    // Thirty-two characters span the last two of the four bars: strokes on every other step, then
    // on every step, growing from o to X.
    song.Fill(kSnare, "o.o.o.o.x.x.x.x.ooooxxxxxxxxXXXX");
    song.Melody(kRiser, "A4:64");

    song.Section(callChords + answerChords);
    Drive(song);
    song.Figure(kPluck, ostinato);
    song.Melody(kBrass, call + answer);
    song.Melody(kBrass.Softer(5), call + answer, kOctaveDown);
    // 128 sixteenths are eight bars, so this crash lands where `answer` takes over from `call`;
    // `Drive` has already struck the one at the start.
    song.Melody(kCymbal, "r:128 C4:1");
    song.Fill(kTom, "X.xX.xXx");

    song.Section(kBb + kC + kGm + kA);
    Drive(song);
    song.Melody(kBrass, "F5+D5:6 F5+D5 F5+D5:4 | G5+E5:6 G5+E5 G5+E5:4 | Bb5+G5:8 G5+D5 | A5+E5+C#5:16 |");
    song.Fill(kTom, "X..X..X.X.xxXxXX");
    return song.Mixdown(-22, 0.04); // next to no tail, so the restart keeps the beat
}

// "Helvarn Rising": the battle's motto, slowed and turned to D major, coming home at last.
std::vector<Signal> ClosingMusic()
{
    const std::string motto =
        "D5:6 A4:2 D5 E5 F#5:4 | E5:3 D5 C#5:2 A4:8 | B4:6 G4:2 B4 C#5 D5:4 | E5:3 D5 C#5:2 A4:4 C#5 | ";
    const std::string call =
        motto + "D5:6 B4:2 D5 E5 F#5:4 | A5:6 F#5:2 C#5:8 | D5:3 F#5 G5:2 B5:4 A5:2 G5 | A5:8 E5 | ";
    const std::string answer =
        motto + "G5:6 F#5:2 E5:4 B4 | B5:6 A5:2 G5:4 D5 | E5:3 F#5 G5:2 E5:4 C#5 | D5:16 | ";
    const std::string mottoChords = kD + kFsm + kG + kA;
    Song song(92, 3.2);

    song.Section(kD + kG);
    Drift(song);

    song.Section(mottoChords + kBm + kFsm + kG + kA);
    Drift(song);
    song.Figure(kSoftBass, "0:16");
    song.Melody(kBell, call);

    song.Section(mottoChords + kEm + kG + kA + kD);
    Stroll(song);
    song.Melody(kFlute, answer);

    song.Section(kBm + kG + kD + kA + kBm + kG + kEm + kA);
    Stroll(song);
    song.Melody(kBell, "F#5:4 B5 A5 F#5 | G5:8 D5 | F#5:4 A5 F#5 D5 | E5:16 | "
                       "F#5:4 B5 C#6 D6 | B5:8 G5 | G5:4 F#5 E5 G5 | A5:16 |");
    // Six bars of rest and two of climb, 96 + 32, exactly fill the eight bars.
    song.Melody(kRiser.Softer(4), "r:96 A4:32");

    song.Section(mottoChords + kEm + kG + kA + kD);
    March(song);
    song.Melody(kBrass, answer);

    song.Section(kBb + kC);
    March(song);
    song.Melody(kBrass, "D5+F5:12 D5+F5:4 | E5+G5:12 E5+G5:4 |");

    // Written as melodies, since a figure would strike again in the second bar. The longest note
    // is 30 of the 32 steps, so each part lets go before the end and can ring into the tail.
    song.Section(kD + kD);
    song.Melody(kCymbal, kOneStroke);
    song.Melody(kTom, kOneStroke);
    song.Melody(kBrass.Softer(3), "D5+F#5+A5:20");
    song.Melody(kStrings, "D3+A3+D4+F#4:30");
    song.Melody(kSoftBass, "D2:28");
    song.Melody(kBell.Softer(3), "r:16 D5:2 F#5 A5 D6");
    return song.Mixdown(-19, 3);
}

} // namespace bake::sound
