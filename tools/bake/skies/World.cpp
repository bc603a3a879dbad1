/*
 * Works out the colour, height, gloss and glow of a world at any point of its unit sphere. The
 * constructor rolls the storms and craters once from the seed; after that At uses only noise and
 * those lists, so a point gives the same Spot in whatever order points are asked for. A gas giant
 * is all Belts. Other worlds start with Ground, which adds craters, cracks and cities to dry land
 * and then ice, and AddClouds covers the result. The Surveyor refers to its World, which must
 * outlive it.
 */
#include "tools/bake/skies/World.h"

#include "tools/bake/kit/Noise.h"

namespace bake {

namespace {

constexpr int kStorms = 6;
constexpr Vec3 kSnow = Rgb(0xEAF2FA);

// Somewhere on the side that the player sees.
Vec3 NearSide(Dice& dice)
{
    // The shift is longer than a unit vector, so x stays positive and the sum is never zero: even
    // (-1, 0, 0) ends up at (1, 0, 0).
    return Normalize(dice.Direction() + Vec3(1.05f, 0.0f, 0.0f));
}

// 1 along the lines where the noise changes sign, and 0 from `width` away.
float Seam(float noise, float width)
{
    // The width is measured in noise, not in distance, so the same width draws a thinner line
    // where the noise is finer.
    return SmoothStep(width, 0.0f, std::abs(noise));
}

} // namespace

Surveyor::Surveyor(const World& world) : world(world), pole(Normalize(world.pole))
{
    // Spreads the colours evenly over 0..1, so five of them stop at 0, 0.25, 0.5, 0.75 and 1.
    // There must be at least two, as the last index is the divisor.
    for (const uint32_t color : world.ground)
        ground.stops.push_back({float(ground.stops.size()) / float(world.ground.size() - 1), Rgb(color)});

    // Storms and craters share one sequence, so a change to kStorms moves every crater.
    Dice dice(world.seed);
    for (int i = 0; i < kStorms; ++i)
        storms.push_back({NearSide(dice), dice.Between(0.1f, 0.26f)});
    for (int i = 0; i < world.craters; ++i)
        craters.push_back({NearSide(dice), 0.014f + 0.15f * std::pow(dice.Unit(), 7.0f)});
}

Spot Surveyor::At(const Vec3& point) const
{
    if (world.gasGiant)
        return Belts(point);
    Spot spot = Ground(point);
    // The amount of cloud merely shifts the noise in AddClouds, which could leave some cloud at 0,
    // so a clear world has to skip it.
    if (world.cloud > 0.0f)
        AddClouds(spot, point);
    return spot;
}

Spot Surveyor::Ground(const Vec3& point) const
{
    // Each kind of noise adds its own number to the seed. One that shared a number and a scale
    // with another would repeat its pattern.
    const uint32_t seed = world.seed;
    const Vec3 drift(Noise(point * 2.5f, seed + 1), Noise(point * 2.5f, seed + 2),
                     Noise(point * 2.5f, seed + 3));
    // Bending the point before the lookups makes coasts and ranges wander.
    const Vec3 p = point + drift * 0.11f;
    const float land = Fractal(p * 2.3f, 8, seed + 4, 0.56f);
    const float climate = Fractal(p * 4.0f, 6, seed + 5, 0.62f);
    // The floor of -0.3 is for dry worlds. With the default sea level of -1, land of 0 would
    // otherwise lie at altitude 1 and take its colour from the top of the ramp.
    const float altitude = land - glm::max(world.seaLevel, -0.3f);
    const bool sea = land < world.seaLevel;

    Spot spot{};
    if (sea && world.molten) {
        spot.color = Rgb(0x1C0C08);
        const float crust = Ridged(p * 28.0f, 3, seed + 6, 0.6f);
        spot.glow = 0.12f + 0.4f * SmoothStep(-0.025f, 0.0f, altitude) + 0.7f * crust * crust * crust +
                    0.6f * climate;
    } else if (sea) {
        // Shallows at the shore, where the exponential is 1; at altitude -0.1 it is 0.11 and the
        // colour is nearly that of the depths.
        spot.color = glm::mix(Rgb(world.depths), Rgb(world.shallows), std::exp(altitude * 22.0f));
        spot.color *= 1.0f + 0.5f * climate + altitude * 0.6f;
        spot.gloss = 1.0f;
    } else {
        // Mountains start from nothing at the shore and only rise in some regions, so the land
        // meets the sea without a step.
        const float upland = SmoothStep(0.0f, 0.22f, altitude) * SmoothStep(-0.3f, 0.25f, drift.x + climate);
        const float mountains = Ridged(p * 9.0f, 5, seed + 6, 0.55f) * upland;
        spot.color = ground(0.12f + altitude * 0.9f + mountains * 0.35f + climate * 0.75f);
        spot.height = 0.03f * mountains + 0.035f * altitude;
        // Uses the unbent point, so that craters stay round.
        AddCraters(spot, point);
        if (world.cracks > 0.0f)
            AddCracks(spot, point + Vec3(climate, land, -climate) * 0.09f);
        if (world.cities > 0.0f)
            AddCities(spot, point, altitude);
    }

    // About 1 at the poles and 0 at the equator, adjusted so that high ground freezes sooner and
    // the edge of the ice is ragged.
    const float cold = std::abs(Dot(point, pole)) + 0.3f * climate + 0.25f * land + (sea ? 0.0f : 0.04f);
    // Without the test, the poles of a world with no ice would still freeze, since `cold` alone
    // can pass 0.98 there.
    const float frozen = world.ice > 0.0f ? SmoothStep(0.98f, 1.02f, cold + world.ice) : 0.0f;
    spot.color = glm::mix(spot.color, kSnow * (0.92f + 0.2f * climate), frozen);
    spot.gloss *= 1.0f - frozen;
    spot.glow *= 1.0f - frozen;
    return spot;
}

void Surveyor::AddCraters(Spot& spot, const Vec3& point) const
{
    constexpr float kReach = 1.8f; // of the thrown-out rock, in crater radii
    for (const auto& [centre, radius] : craters) {
        const Vec3 away = point - centre;
        // Compares squares to spare a root for the many craters out of reach. The rim ends at 1.7
        // radii, which leaves the noise below some room before this cut.
        if (Dot(away, away) > kReach * kReach * radius * radius)
            continue;
        // Dividing by the radius gives small and large craters equally rough edges in proportion.
        const float r = Length(away) / radius + 0.06f * Noise(point * (3.0f / radius), world.seed);
        const float bowl = SmoothStep(1.0f, 0.55f, r);
        const float rim = std::pow(SmoothStep(kReach - 0.1f, 0.95f, r), 3.0f) * (1.0f - bowl);
        spot.height += radius * (0.07f * rim - 0.1f * bowl);
        spot.color *= 1.0f + 0.18f * rim - 0.16f * bowl;
    }
}

void Surveyor::AddCracks(Spot& spot, const Vec3& point) const
{
    const float wide = Noise(point * 4.5f, world.seed + 7), fine = Noise(point * 12.0f, world.seed + 8);
    const float patch = SmoothStep(-0.35f, 0.35f, Noise(point * 3.0f, world.seed + 9));
    // The larger of the two, not the sum, so a crack gets no deeper where a fine one crosses it.
    const float crack = world.cracks * patch * glm::max(Seam(wide, 0.045f), 0.7f * Seam(fine, 0.07f));
    spot.height -= 0.0015f * crack;
    // A world with cracks therefore needs `depths` even when it has no sea.
    spot.color = glm::mix(spot.color, Rgb(world.depths), 0.8f * crack);
    if (world.molten)
        spot.glow += 0.85f * crack + 0.2f * patch * Seam(wide, 0.3f);
}

// Towns crowd the lowlands, with roads between them.
void Surveyor::AddCities(Spot& spot, const Vec3& point, float altitude) const
{
    const uint32_t seed = world.seed;
    const float people = Fractal(point * 11.0f, 4, seed + 10, 0.7f) + 0.15f * std::exp(-altitude * 25.0f);
    const float settled = SmoothStep(0.0f, 0.4f, people + 0.25f * world.cities - 0.17f);
    // At 0 the rest would change nothing, so this only saves two noise lookups.
    if (settled <= 0.0f)
        return;
    const float roads = Seam(Noise(point * 34.0f, seed + 11), 0.09f);
    // Both thresholds fall as a place fills up, from 0.6..0.9 at its fringe to -0.1..0.6 at its
    // heart, which lights more lamps.
    const float lamps = SmoothStep(0.6f - 0.7f * settled, 0.9f - 0.3f * settled, Noise(point * 270.0f, seed));
    spot.glow += std::sqrt(settled) * (0.3f * roads + 0.55f * lamps) + 0.35f * settled * settled;
    spot.color = glm::mix(spot.color, Vec3(0.45f), 0.3f * settled);
}

// Winds the sphere up around each storm.
Vec3 Surveyor::Stirred(Vec3 point) const
{
    for (const auto& [centre, radius] : storms) {
        // 1 at the centre and 0 at 1.6 radii. Cubed, it turns the centre by 4 radians but a point
        // halfway out by only 0.5, and joins the still air smoothly. The sign makes storms on
        // opposite sides of the equator turn opposite ways.
        const float nearness = 1.0f - Length(point - centre) / (1.6f * radius);
        if (nearness > 0.0f)
            point = Matrix::RotationAxis(centre, std::copysign(4.0f, Dot(centre, pole)) * nearness *
                                                     nearness * nearness)
                        .TransformDirection(point);
    }
    return point;
}

void Surveyor::AddClouds(Spot& spot, const Vec3& point) const
{
    const uint32_t seed = world.seed + 20;
    Vec3 p = Stirred(point);
    p += pole * Dot(p, pole) * 0.9f; // the winds draw them out along the parallels
    p += Vec3(Noise(p * 4.0f, seed), Noise(p * 4.0f, seed + 1), Noise(p * 4.0f, seed + 2)) * 0.09f;
    // The finer layer is looked up nearer to the original point, so the storms smear it less. A
    // `cloud` of 0.5 cancels the 0.2 and leaves the noise unshifted.
    const float vapour = 0.75f * Fractal(p * 2.8f, 4, seed + 3, 0.6f) +
                         0.3f * Fractal(glm::mix(p, point, 0.6f) * 30.0f, 4, seed + 4, 0.7f) +
                         0.4f * world.cloud - 0.2f;
    const float cover = SmoothStep(-0.03f, 0.24f, vapour);
    // Darkening starts at -0.08, before the cover does at -0.03, which puts a dim fringe around
    // the clouds.
    spot.color *= 1.0f - 0.25f * SmoothStep(-0.08f, 0.04f, vapour);
    spot.color = glm::mix(spot.color, Rgb(world.cloudColor), 0.95f * cover);
    spot.height = glm::mix(spot.height, 0.004f + 0.4f * spot.height + 0.008f * vapour, cover);
    spot.gloss *= 1.0f - cover;
    // Lamps and lava keep 0.15 of their glow under full cover.
    spot.glow *= 1.0f - 0.85f * cover;
}

Spot Surveyor::Belts(const Vec3& point) const
{
    const uint32_t seed = world.seed;
    const Vec3 p = Stirred(point);
    const Vec3 drawnOut = p + pole * Dot(p, pole) * 1.6f;
    const float shear = Fractal(drawnOut * 5.0f, 3, seed + 1);
    const float eddies = Fractal(drawnOut * 8.0f + Vec3(shear, -shear, shear) * 2.0f, 5, seed + 2, 0.6f);
    // Depends on latitude alone, so a whole parallel is calm or rough.
    const float rough = SmoothStep(-0.4f, 0.4f, Noise(pole * Dot(p, pole) * 7.0f + 0.4f, seed + 3));
    const float latitude = Dot(p, pole) + 0.025f * shear + (0.03f + 0.1f * rough) * eddies;
    // Only the first coordinate varies, so the colour follows the disturbed latitude and forms
    // bands right around the planet.
    const float belt = Fractal(Vec3(latitude * 6.0f, 0.3f, 0.7f), 5, seed + 4, 0.66f);
    return {.color = ground(0.45f + 1.3f * belt + 0.35f * eddies), .height = 0.003f * (belt + eddies)};
}

} // namespace bake
