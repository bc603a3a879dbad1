#pragma once

#include "Korvel/core/KMath.h"

#include <vector>

// What a pilot takes in from one look at the HUD. It is made of nothing but the HUD's own messages, so it
// holds no distance and nothing that is out of range.
struct HudGlimpse {
    // What a marker stands for, as told by its name or its colour. Gun platforms count as drones.
    enum class Kind { Fighter, Drone, Meteor, Destroyer, Flagship, Bonus, Trap };

    struct Mark {
        Kind kind;
        Vec2 offset;         // pixels from the aim point to the lead marker, or the way an arrow points
        bool boxed;          // otherwise an arrow at the edge
        bool blinks = false; // only arrows do
    };

    // Between two frames, when the bus holds what the HUD is about to show.
    static HudGlimpse Take();

    std::vector<Mark> marks;
    bool onTarget = false; // the aim ring has closed on something
    bool hit = false;
    float shieldCharge = 0.0f;
};
