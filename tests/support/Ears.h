#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

// What was heard during some time.
struct Recording {
    // Root mean square; x is the left ear and y the right.
    glm::vec2 Levels() const;
    float Level() const { return Levels().x + Levels().y; }
    // Of a pure tone, in hertz.
    float Pitch() const;

    std::vector<glm::vec2> frames;
};

// Puts `audio` on a loopback device while it lives. Sounds then advance only while somebody listens. An
// application started meanwhile plays on that device, and closes it when it ends.
class Ears {
public:
    static constexpr int kFrequency = 44100;

    explicit Ears(bool hrtf = false);
    Ears(const Ears&) = delete;
    Ears& operator=(const Ears&) = delete;
    ~Ears();

    Recording Listen(float seconds);
};

enum class SoundFormat { Wave, Mp3 };

// The bytes of a mono sound file at half of full scale, in which each pitch is held in turn for that long.
std::string MakeToneFile(const std::vector<float>& pitches, float secondsEach,
                         SoundFormat format = SoundFormat::Wave);
