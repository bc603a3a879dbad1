#pragma once

#include "tools/bake/kit/Picture.h"

namespace bake {

// The game's emblem as a painting: the sun coming up over the edge of a planet, seen from orbit under a
// nebula. Places and lengths are in pixels.
struct Vista {
    Picture Paint(int width, int height) const;

    Vec2 planetCentre;
    float planetRadius;
    float sunBearing; // where on the planet's edge the sun stands, in degrees clockwise from the top
    float daylight;   // how far the day has come over the planet, 0 to 1
    Vec3 sunColor;
    uint32_t seed;
};

} // namespace bake
