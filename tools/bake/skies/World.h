#pragma once

#include "tools/bake/kit/Picture.h"

#include <string>

namespace bake {

// A planet or a moon, as a sphere of radius 1. Colours are 0xRRGGBB. The fields run in the order in which
// the recipes describe a world, and so must their initialisers; the few bytes of padding do not matter.
struct World { // NOLINT(clang-analyzer-optin.performance.Padding)
    std::string name;
    uint32_t seed;
    // From the shore to the peaks; on a gas giant, from its darkest belts to its brightest zones.
    std::vector<uint32_t> ground;
    uint32_t air = 0; // the colour of the limb and the halo
    bool gasGiant = false;
    float seaLevel = -1; // at 0 half the world is sea
    uint32_t shallows = 0, depths = 0;
    bool molten = false; // the sea and the cracks of the land are lava
    float ice = 0;       // how far the caps reach from the poles; 1 meets at the equator
    float cracks = 0;
    int craters = 0;
    float cloud = 0; // 0..1
    uint32_t cloudColor = 0xFFFFFF;
    float cities = 0; // 0..1
    uint32_t rings = 0;
    Vec3 pole{0.2f, 0.3f, 0.93f}; // +x is toward the player
};

// One point of a world.
struct Spot {
    Vec3 color;
    float height = 0; // in radii, much overstated
    float gloss = 0;
    float glow = 0; // of lamps or lava, 0..1
};

// Says what a world is like at each point of its sphere.
class Surveyor {
public:
    explicit Surveyor(const World& world);

    Spot At(const Vec3& point) const;

private:
    struct Circle {
        Vec3 centre;
        float radius;
    };

    Spot Ground(const Vec3& point) const;
    Spot Belts(const Vec3& point) const;
    void AddCraters(Spot& spot, const Vec3& point) const;
    void AddCracks(Spot& spot, const Vec3& point) const;
    void AddCities(Spot& spot, const Vec3& point, float altitude) const;
    void AddClouds(Spot& spot, const Vec3& point) const;
    Vec3 Stirred(Vec3 point) const;

    const World& world;
    Vec3 pole;
    Ramp ground;
    std::vector<Circle> craters, storms;
};

} // namespace bake
