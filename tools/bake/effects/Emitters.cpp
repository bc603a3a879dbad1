#include "tools/bake/effects/Emitters.h"

#include "tools/bake/effects/Motifs.h"

#include <fmt/core.h>

namespace bake::effects {

namespace {

// What particles are made of. Their effects colour them by age, so they need no cells for that.
struct Stuff {
    std::string_view effect;
    bool sparks = false;
};

constexpr Stuff kFlame{"light_flame.fx"};
constexpr Stuff kSmoke{"light_dark_smoke.fx"};
constexpr Stuff kVapour{"light_vapour.fx"};
constexpr Stuff kSparks{"light_sparks.fx", true};

constexpr int kAtOnce = 10000; // particles a second, for bursts
constexpr int kAllRound = 360;

// The game sets each emitter's direction, speed and number of particles; the rest is here.
struct Emitter {
    std::string_view part = "particles";
    Stuff stuff;
    float size;           // half of it; a spark is also 6 x size x its speed long
    float life;           // seconds
    float swell = 0.0f;   // how much a puff's size gains over its life, while its emitter runs
    int rate = kAtOnce;   // particles a second
    float spacing = 0.0f; // if set, one particle every so far along the way instead
    float scatter = 0.0f; // how far from the emitter a particle may be born
};

struct EmitterObject {
    std::string_view name;
    std::vector<Emitter> emitters;
};

// clang-format off
// Rows without names for their values: part, stuff, size, life, swell, rate, spacing, scatter.
const EmitterObject kObjects[]{
    {"iskry",  {{.stuff = kSparks, .size = 0.014f, .life = 0.7f}}},
    {"iskry2", {{.stuff = kSparks, .size = 0.016f, .life = 0.7f}}},

    {"rocket_smoke",    {{.stuff = kVapour, .size = 1.0f,  .life = 0.36f, .spacing = 0.45f}}},
    {"rocket_smoke_2",  {{.stuff = kVapour, .size = 1.1f,  .life = 0.26f, .spacing = 0.55f}}},
    {"rocket_smoke2",   {{.stuff = kVapour, .size = 0.8f,  .life = 0.17f, .spacing = 0.42f}}},
    {"rocket_smoke2_2", {{.stuff = kVapour, .size = 0.9f,  .life = 0.13f, .spacing = 0.5f}}},
    {"rocket_smoke3",   {{.stuff = kFlame,  .size = 0.8f,  .life = 0.26f, .spacing = 0.42f}}},
    {"rocket_smoke4",   {{.stuff = kFlame,  .size = 1.0f,  .life = 0.3f,  .spacing = 0.5f}}},

    {"fighter_smoke", {
        {"particles",  kFlame, 1.2f, 0.5f, 0.6f, 40, 0.0f, 0.4f},
        {"particles2", kSmoke, 1.1f, 1.3f, 2.0f, 25, 0.0f, 0.5f}}},
    {"destroyer_smoke", {
        {"particles",  kFlame, 3.2f, 0.9f, 1.5f, 18, 0.0f, 1.5f},
        {"particles2", kSmoke, 3.0f, 2.2f, 4.0f, 9,  0.0f, 2.0f}}},
    {"met_particles", {
        {"particles",  kFlame, 4.2f, 1.0f, 0.0f, 20, 0.0f, 1.5f},
        {"particles2", kSmoke, 3.5f, 2.4f, 3.5f, 10, 0.0f, 2.0f}}},
    {"exp_smoke2", {
        {"particles0", kFlame,  0.8f,  0.55f, 0.3f, 20, 0.0f, 0.2f},
        {"particles1", kSparks, 0.05f, 0.6f,  0.0f, 12, 0.0f, 0.3f},
        {"particles2", kSmoke,  0.8f,  1.1f,  1.0f, 18, 0.0f, 0.3f}}},

    {"exp_sparks",     {{.stuff = kSparks, .size = 0.045f, .life = 1.6f, .scatter = 9.0f}}},
    {"exp_particles",  {{.stuff = kFlame, .size = 1.0f,  .life = 0.55f, .rate = 40, .scatter = 0.3f}}},
    {"exp_particles2", {{.stuff = kFlame, .size = 3.4f,  .life = 0.9f,  .rate = 30, .scatter = 1.0f}}},
    {"exp_particles3", {{.stuff = kFlame, .size = 17.0f, .life = 3.6f,  .rate = 5,  .scatter = 3.0f}}},

    {"destroyer_particles", {
        {.part = "particles",  .stuff = kFlame,  .size = 3.0f, .life = 2.2f, .rate = 240, .scatter = 24.0f},
        {.part = "particles2", .stuff = kSparks, .size = 0.3f, .life = 4.0f, .rate = 240, .scatter = 36.0f}}},
    {"flagship_particles", {
        {.part = "particles",  .stuff = kFlame,  .size = 9.0f, .life = 4.0f, .rate = 180, .scatter = 110.0f},
        {.part = "particles2", .stuff = kSparks, .size = 0.9f, .life = 8.0f, .rate = 180, .scatter = 170.0f}}},
};
// clang-format on

void Describe(Studio& studio, const Emitter& emitter, Description& description)
{
    const auto set = [&](std::string_view key, auto value) {
        description.Key(key, fmt::format("{}", value));
    };
    const Stuff& stuff = emitter.stuff;
    description.Part(emitter.part, studio.Still(stuff.sparks ? kSpark : kPuffs, kPlain, stuff.effect));
    set("emitcount", 0);
    set("sparks", int(stuff.sparks));
    set("types", stuff.sparks ? 1 : kPuffKinds);
    set("scale", emitter.size);
    set("timetolive", emitter.life);
    // A puff grows by 15 x scalespeed x its age squared.
    set("scalespeed", emitter.swell / (15.0f * emitter.life * emitter.life));
    set("persecond", emitter.rate);
    set("mindist", emitter.spacing);
    set("radius", emitter.scatter);
    set("coneangle", kAllRound);
}

} // namespace

void AddEmitters(Studio& studio)
{
    for (const EmitterObject& object : kObjects) {
        Description description("particles");
        for (const Emitter& emitter : object.emitters)
            Describe(studio, emitter, description);
        studio.AddObject(object.name, description);
    }
}

} // namespace bake::effects
