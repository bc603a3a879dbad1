#pragma once

#include "tools/bake/kit/Oven.h"
#include "tools/bake/kit/Picture.h"

namespace bake {

// What sets one sky apart from the others. Colours are 0xRRGGBB.
struct Nebula {
    uint32_t gas;     // the body of the clouds
    uint32_t fringe;  // their outskirts, and most of the lesser clouds
    uint32_t core;    // where they burn brightest, and the lit edges of the dust
    uint32_t deep;    // empty space
    Vec3 heart;       // toward the brightest cloud
    Vec3 bandThrough; // the galactic band runs through here and past the heart
    float grain = 1;  // above 1, smaller clouds
    float swirl = 1;  // how far they are drawn out into streamers
    float veins = 1;  // the strength of the filaments
    float clear = 1;  // above 1, the clouds shrink and the galactic band takes over
    float dust = 0;   // above 0, more of the sky lies behind dust
};

// Makes the sky model "sky_NUMBER.adf": six pictures on a rounded cube, and stars as geometry, which stays
// sharp at any zoom.
void AddNebula(Oven& oven, int number, const Nebula& nebula);

} // namespace bake
