#pragma once

#include "tools/bake/sound/Signal.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

namespace bake::sound {

// Plays one note, let go after `held` seconds. Two takes differ as two players would.
using Instrument = Signal (*)(double hertz, double held, uint32_t take);

// An instrument's place in the mix.
struct Track {
    Instrument instrument;
    double level;      // of each note, in decibels
    double pan = 0;    // -1 is left, 1 right
    double hall = 0;   // how much goes to the reverberation
    double echo = 0;   // and to the echo
    bool wide = false; // a take for each ear

    Track Softer(double decibels) const { return {instrument, level - decibels, pan, hall, echo, wide}; }
};

// A piece in four-four time, written section by section: everything played between two calls of `Section`
// starts together. Notes are words, "D5:6 A4:2 F#5 r:6 | Bb3+D4:16": pitches joined by + sound together, r is
// a rest, and the number after the colon is a length in sixteenths that holds until the next. A bar line in
// the wrong place is an error.
class Song {
public:
    Song(double beatsPerMinute, double hallSeconds);

    // Begins the next section. It has a bar for each chord, given from the bass up: "D2+A3+F4 Bb1+Bb3+F4".
    void Section(std::string_view chords);

    // Once, from the section's start.
    void Melody(const Track& track, std::string_view notes, int transpose = 0);
    // In every bar. A digit stands for a note of that bar's chord, 0 for the bass; ' raises it an octave.
    void Figure(const Track& track, std::string_view notes);
    // A character a sixteenth, repeated through the section: X is loud, x medium, o soft and . a rest.
    void Beat(const Track& track, std::string_view steps);
    // The same, once, ending with the section.
    void Fill(const Track& track, std::string_view steps);

    // Left and right, with an RMS level of `decibels`, ringing on for `tail` seconds after the last bar.
    std::vector<Signal> Mixdown(double decibels, double tail) const;

private:
    using Chord = std::vector<int>; // semitones; middle C is 60

    void Phrase(const Track& track, std::string_view notes, int step, const Chord& chord, int transpose);
    void Hit(const Track& track, char stroke, int step);
    void Note(const Track& track, int pitch, int step, int length, float gain);
    const Signal& Take(Instrument instrument, int pitch, int length, uint32_t take);
    int SectionEnd() const;

    double stepSeconds;
    double hallSeconds;
    int sectionStart = 0; // in sixteenths
    std::vector<Chord> chords;
    std::map<std::tuple<Instrument, int, int, uint32_t>, Signal> takes;
    Signal left, right, toHall, toEcho;
};

} // namespace bake::sound
