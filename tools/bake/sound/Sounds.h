#pragma once

#include "tools/bake/sound/Signal.h"

#include <span>

namespace bake::sound {

enum class Play { Once, Looped };

// One file of the Sounds folder. All are mono, as those placed in space must be.
struct Sound {
    const char* name;
    Play play;
    double seconds;
    double level; // decibels at its loudest: the more often and the more at once it plays, the lower
    Signal (*make)();

    Signal Render() const;
};

std::span<const Sound> Sounds();

} // namespace bake::sound
