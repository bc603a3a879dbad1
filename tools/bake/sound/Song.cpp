/*
 * Turns note text into sound. `Section` sets the chords and the place in time that the playing
 * methods work from, so it comes first; `Melody` and `Figure` go through `Phrase`, `Beat` and
 * `Fill` through `Hit`, and both end in `Note`, which adds a cached take to four running buffers.
 * `Mixdown` then puts hall and echo around them and sets the overall level.
 */
#include "tools/bake/sound/Song.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bake::sound {

namespace {

constexpr int kBar = 16;
constexpr int kOctave = 12;
constexpr int kConcertA = 69;

// Empty words are dropped, so the space at the end of a chord string does no harm.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> words;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

// A digit needs a chord: `at` throws when the chord has no such note, as in a melody, which passes
// none.
int Pitch(const std::string& name, const std::vector<int>& chord)
{
    if (std::isdigit(name.front()))
        return chord.at(name.front() - '0') + (name.ends_with('\'') ? kOctave : 0);

    // The spaces stand for the black keys, so a letter's position is its semitone. F#4 is (4 + 1)
    // * 12 + 5 + 1 = 66.
    const size_t letter = std::string_view("C D EF G A B").find(name.front());
    if (letter == std::string_view::npos || !std::isdigit(name.back()))
        throw std::runtime_error(name + " is not a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return (name.back() - '0' + 1) * kOctave + int(letter) + accidental;
}

std::vector<int> Pitches(std::string_view names, const std::vector<int>& chord = {})
{
    std::vector<int> pitches;
    for (const std::string& name : Split(names, '+'))
        if (name != "r")
            pitches.push_back(Pitch(name, chord));
    return pitches;
}

} // namespace

Song::Song(double beatsPerMinute, double hallSeconds)
    : stepSeconds(60 / beatsPerMinute / 4), hallSeconds(hallSeconds)
{
}

int Song::SectionEnd() const
{
    return sectionStart + int(chords.size()) * kBar;
}

void Song::Section(std::string_view names)
{
    // Must come before the chords are cleared, since the end of the old section is counted from
    // them.
    sectionStart = SectionEnd();
    chords.clear();
    for (const std::string& chord : Split(names, ' '))
        chords.push_back(Pitches(chord));
}

void Song::Melody(const Track& track, std::string_view notes, int transpose)
{
    Phrase(track, notes, sectionStart, {}, transpose);
}

void Song::Figure(const Track& track, std::string_view notes)
{
    for (int bar = 0; bar < std::ssize(chords); ++bar)
        Phrase(track, notes, sectionStart + bar * kBar, chords[bar], 0);
}

// The pattern is counted from the section's start, must not be empty, and is cut off where the
// section ends.
void Song::Beat(const Track& track, std::string_view steps)
{
    for (int step = sectionStart; step < SectionEnd(); ++step)
        Hit(track, steps[(step - sectionStart) % steps.size()], step);
}

void Song::Fill(const Track& track, std::string_view steps)
{
    int step = SectionEnd() - int(steps.size());
    for (const char stroke : steps)
        Hit(track, stroke, step++);
}

void Song::Phrase(const Track& track, std::string_view notes, int step, const Chord& chord, int transpose)
{
    // A length lasts until the next one within this phrase only; each call, and so each bar of a
    // figure, begins again at 1.
    int length = 1;
    for (const std::string& word : Split(notes, ' ')) {
        // Sections begin on whole bars, so the absolute step is enough for this check.
        if (word == "|") {
            if (step % kBar != 0)
                throw std::runtime_error("a bar does not add up in " + std::string(notes));
            continue;
        }
        const size_t colon = word.find(':');
        if (colon != std::string::npos)
            length = std::stoi(word.substr(colon + 1));
        // A player leans on the beat.
        const float stress = step % 4 == 0 ? 1.0f : step % 2 == 0 ? 0.88f : 0.76f;
        // A rest yields no pitches, yet still moves `step` on below.
        for (const int pitch : Pitches(word.substr(0, colon), chord))
            Note(track, pitch + transpose, step, length, stress);
        step += length;
    }
}

void Song::Hit(const Track& track, char stroke, int step)
{
    if (stroke != '.')
        Note(track, kConcertA, step, 1, stroke == 'X' ? 1.0f : stroke == 'x' ? 0.6f : 0.3f);
}

void Song::Note(const Track& track, int pitch, int step, int length, float gain)
{
    // The second call may add to `takes` while `first` is in use, which relies on a map's
    // references surviving insertion.
    const Signal& first = Take(track.instrument, pitch, length, 0);
    const Signal& second = track.wide ? Take(track.instrument, pitch, length, 1) : first;
    // Counted from the start of the piece, so rounding to frames never adds up.
    const size_t start = Frames(step * stepSeconds);
    gain *= Gain(track.level);
    // The squares of the two pan gains always sum to 2, which keeps the power the same wherever a
    // note sits.
    left.Mix(first, start, gain * float(std::sqrt(1 - track.pan)));
    right.Mix(second, start, gain * float(std::sqrt(1 + track.pan)));
    toHall.Mix(first, start, gain * float(track.hall));
    toEcho.Mix(second, start, gain * float(track.echo));
}

// Most notes come round many times, and are synthesised only the first.
const Signal& Song::Take(Instrument instrument, int pitch, int length, uint32_t take)
{
    const auto [entry, isNew] = takes.try_emplace({instrument, pitch, length, take});
    if (isNew) {
        const double hertz = 440 * std::exp2(double(pitch - kConcertA) / kOctave);
        // Doubling the pitch leaves room for the take: 60 uses seeds 120 and 121, and 61 uses 122
        // and 123.
        entry->second = instrument(hertz, length * stepSeconds, 2 * pitch + take).Levelled(0);
    }
    return entry->second;
}

std::vector<Signal> Song::Mixdown(double decibels, double tail) const
{
    const double end = SectionEnd() * stepSeconds;
    // Makes room for the tail, as the reverberation and echoes return no more frames than they
    // get.
    const Signal silence(Frames(end + tail));
    const Signal hall = (silence + toHall).HighPass(220), echo = (silence + toEcho).HighPass(300);
    // Hall size and echo delay differ between the ears, which spreads them apart.
    std::vector<Signal> channels{
        left + hall.Reverberation(hallSeconds, 1.0) + echo.Echoes(3 * stepSeconds, 0.45),
        right + hall.Reverberation(hallSeconds, 1.13) + echo.Echoes(4 * stepSeconds, 0.4),
    };

    double energy = 0;
    for (Signal& channel : channels) {
        // Cuts off whatever still rings past the tail, so that both channels are equally long.
        channel.samples.resize(silence.Size());
        channel = channel.HighPass(30);
        for (const float sample : channel.samples)
            energy += sample * sample;
    }
    // One gain from the energy of both channels, so the balance between them is kept.
    const double gain = Gain(decibels) / std::sqrt(energy / double(channels.size() * silence.Size()));
    for (Signal& channel : channels)
        channel = std::move(channel) * (Hold(0.002, end, tail) * gain);
    return channels;
}

} // namespace bake::sound
