// Everything that is made of light: explosions, shots, flames, trails and force fields.

#include "tools/bake/Books.h"
#include "tools/bake/effects/Emitters.h"
#include "tools/bake/effects/Motifs.h"
#include "tools/bake/effects/Shapes.h"

namespace bake::effects {

namespace {

// Effects go to the studio by name, as plain text, so a misspelt one still compiles.
constexpr std::string_view kPlainFx = "light_plain.fx";
constexpr std::string_view kShotFx = "light_shot.fx";
constexpr std::string_view kStreakFx = "light_streak.fx";
constexpr std::string_view kWarpFx = "light_warp.fx";
constexpr std::string_view kScarFx = "light_burn.fx";
constexpr std::string_view kFireballFx = "light_fireball.fx";
constexpr std::string_view kGlareFx = "light_glare.fx";
constexpr std::string_view kPlumeFx = "light_plume.fx";
constexpr std::string_view kWaveFx = "light_wave.fx";
constexpr std::string_view kFieldFx = "light_field.fx";

constexpr Vec3 kOrigin{0.0f};
constexpr Vec3 kAlongX{1.0f, 0.0f, 0.0f};

// A sprite that plays once. Sizes, here and below, are half sizes.
struct Flash {
    std::string_view name;
    // A reference, here and in the other rows, because the motifs are defined in other files and
    // may not be constructed yet when these tables are. Binding to them is fine that early;
    // copying them would not be.
    const Motif& motif;
    Hue hue;
    std::string_view effect;
    float size;
    // The length of the whole play, not of one cell: a muzzle flash of 4 x 2 cells and 0.2 s has
    // 25 ms for each.
    float seconds;
    // Off for the warp burst, whose picture has a level streak through its centre. The glare has
    // such a streak too, and is also added unrolled.
    bool rolled = true;
};

// A fireball under a glare, whose size the game sets.
struct Explosion {
    std::string_view name;
    float size;
    float seconds;
    // Colours the glare alone. The fireball takes its colours from its heat and ignores the hue it
    // is given, hence kPlain for it.
    Hue glare;
};

// A quad between two points that the game sets, with a glow at the object's origin if that has a size.
struct Streak {
    std::string_view name;
    const Motif& motif;
    Hue hue;
    float width;
    float glow = 0.0f;
};

// All flames share the one plume motif and differ in hue, layer and the measures of their mesh.
struct Flame {
    std::string_view name;
    std::string_view part;
    Hue hue;
    float radius;
    float length;
    Layer layer = Layer::Main;
};

// A ring that the game widens and fades.
struct Ring {
    std::string_view name;
    std::string_view part;
    const Motif& motif;
    Hue hue;
    float radius;
    float width; // as a share of the radius
    // Whole, since the wave pictures repeat along u: a fraction would leave a seam where the ring
    // closes.
    int repeats;
};

struct Field {
    std::string_view name;
    std::string_view part;
    Hue hue;
    float radius;
};

// A texture that the game asks for by name.
struct NamedTexture {
    std::string_view name;
    const Motif& motif;
    Hue hue;
};

// A flagship comes out of its warp burst 0.75 s after that began.
constexpr float kWarpSeconds = 0.75f / kWarpClimax;
// How much later than the burst the swirl begins, in seconds. Only the swirl's length is baked
// from it, so that both end together if the game starts it that late: the burst lasts 0.75 / 0.42,
// about 1.79 s, which leaves about 1.34 s for the swirl.
constexpr float kSwirlDelay = 0.45f;

// clang-format off
const Explosion kExplosions[]{
    {"exp2",       11.0f,  1.4f,  kAmber},
    {"exp2_2",     16.0f,  1.8f,  kEmber},
    {"exp6",       42.0f,  2.1f,  kAmber},
    {"exp7",       235.0f, 4.6f,  kAmber},
    {"exp2_bonus", 2.0f,   0.25f, kTeal},
};

const Flash kFlashes[]{
    {"appearing",       kWarpBurst,     kMagenta, kWarpFx,     150.0f, kWarpSeconds, false},
    {"appearing2",      kWarpSwirl,     kViolet,  kWarpFx,     120.0f, kWarpSeconds - kSwirlDelay},
    {"exp5",            kSmallFireball, kPlain,   kFireballFx, 3.6f,   0.45f},
    {"small_exp",       kSmallFireball, kPlain,   kFireballFx, 2.4f,   0.6f},
    {"laser_exp",       kImpact,        kEmber,   kGlareFx,    0.8f,   0.35f},
    {"laser_exp2",      kImpact,        kTeal,    kGlareFx,    2.2f,   0.25f},
    {"laser_exp3",      kImpact,        kAmber,   kGlareFx,    2.0f,   0.35f},
    {"fire_rocket",     kImpact,        kAmber,   kPlainFx,    1.8f,   0.3f},
    {"fire_laser",      kMuzzle,        kEmber,   kPlainFx,    1.4f,   0.2f},
    {"fire_laser2",     kMuzzle,        kCrimson, kPlainFx,    1.8f,   0.2f},
    {"fire_laser3",     kMuzzle,        kAmber,   kPlainFx,    1.8f,   0.2f},
    {"fire_laser4",     kMuzzle,        kMagenta, kPlainFx,    1.8f,   0.2f},
    {"fire_laser_big",  kMuzzle,        kEmber,   kPlainFx,    10.0f,  0.4f},
    {"fire_laser_big2", kMuzzle,        kAmber,   kPlainFx,    10.0f,  0.4f},
    {"fire_laser_big3", kMuzzle,        kMagenta, kPlainFx,    10.0f,  0.4f},
};

const Streak kStreaks[]{
    {"laz2",         kBolt,    kEmber,   0.5f,  1.5f},
    {"laz4",         kBolt,    kAmber,   0.55f, 1.6f},
    {"laz8",         kBolt,    kCrimson, 1.2f,  3.6f},
    {"laz3",         kBeam,    kTeal,    0.35f},
    {"laz5",         kBeam,    kMagenta, 0.35f},
    {"laz6",         kBeam,    kEmber,   0.35f},
    {"laz7",         kBeam,    kCrimson, 0.35f},
    {"laz6_big",     kBeam,    kEmber,   2.05f},
    {"laz6_big2",    kBeam,    kAmber,   2.05f},
    {"laz6_big3",    kBeam,    kMagenta, 2.05f},
    {"rocket_tail",  kTrail,   kAzure,   0.4f},
    {"rocket_tail2", kTrail,   kTeal,    0.28f},
    {"rocket_tail3", kTrail,   kEmber,   0.7f},
    {"rocket_tail4", kTrail,   kAmber,   0.8f},
    {"lightning",    kArcs[0], kAzure,   1.0f},
};

const Flame kFlames[]{
    {"burn1",         "burn",  kAmber,   0.45f, 2.2f},
    {"burn2_fighter", "burn",  kEmber,   0.36f, 1.6f},
    {"burn3_fighter", "burn",  kViolet,  0.42f, 1.7f},
    {"burn4_fighter", "burn",  kMagenta, 0.42f, 1.7f},
    {"burn2",         "flare", kAmber,   0.3f,  3.0f},
    {"burn3",         "flare", kMagenta, 0.3f,  3.0f},
    {"burn24",        "burn",  kAzure,   0.17f, 1.6f, Layer::Near},
    {"burn25",        "burn",  kTeal,    0.18f, 2.0f, Layer::Near},
};

const Ring kRings[]{
    {"fire6",        "surf",   kFireWave,  kAmber, 7.5f,  0.4f , 3},
    {"fire6_",       "surf",   kFireWave,  kEmber, 3.0f,  0.4f , 3},
    {"fire7",        "surf",   kShockWave, kAzure, 3.2f,  0.3f,  4},
    {"blast",        "shield", kCloudWave, kAmber, 1.8f,  0.8f,  2},
    {"fire_reverse", "surf",   kRipple,    kAzure, 5.0f,  0.85f, 2},
};

// These hues are made here from the palette, each with a name of its own, so a field changes
// colour along with its palette entry.
const Field kFields[]{
    {"force",       "map",    {"shield", Rgb(palette::kShield)},            0.3f},
    {"forcefield",  "shield", {"laser_field", Rgb(palette::kLaserField)},   4.0f},
    {"forcefield2", "shield", {"rocket_field", Rgb(palette::kRocketField)}, 4.0f},
    {"forcefield3", "shield", {"total_field", Rgb(palette::kTotalField)},   4.0f},
};

// A contrail has the hue of its ship's lamps.
const NamedTexture kNamedTextures[]{
    {"rocket_tail",     kTrail, kAzure},
    {"fighter1_tail",   kTrail, kAmber},
    {"fighter2_tail",   kTrail, kEmber},
    {"fighter5_tail",   kTrail, kViolet}, // also behind the player's swarm rockets
    {"fighter6_tail",   kTrail, kMagenta},
    {"fighter7_tail",   kTrail, kCrimson},
    {"destroyer1_tail", kTrail, kAmber},
    {"destroyer2_tail", kTrail, kEmber},
    {"destroyer3_tail", kTrail, kGold},
    {"destroyer4_tail", kTrail, kGold},
    {"destroyer5_tail", kTrail, kMagenta},
    {"destroyer6_tail", kTrail, kEmber},
    {"destroyer7_tail", kTrail, kAmber},
    {"destroyer8_tail", kTrail, kCrimson},
    {"lightning1",      kArcs[0], kAzure},
    {"lightning2",      kArcs[1], kAzure},
    {"lightning3",      kArcs[2], kAzure},
};
// clang-format on

void Add(Studio& studio, const Explosion& explosion)
{
    Description description("empty");
    description.Sprite(explosion.size, kOrigin, true,
                       studio.Played(kFireball, kPlain, kFireballFx, explosion.seconds));
    // Given the same size as the fireball; it is the game that draws it many times larger.
    description.Sprite(explosion.size, kOrigin, false, studio.Still(kGlare, explosion.glare, kGlareFx));
    studio.AddObject(explosion.name, description);
}

void Add(Studio& studio, const Flash& flash)
{
    const Material material = studio.Played(flash.motif, flash.hue, flash.effect, flash.seconds);
    // The description is a temporary, but it lives until AddObject has returned, so chaining the
    // calls is enough.
    studio.AddObject(flash.name, Description("empty").Sprite(flash.size, kOrigin, flash.rolled, material));
}

void Add(Studio& studio, const Streak& streak)
{
    Description description("empty");
    // These two ends only give the beam something to start with, as the game moves them; the width
    // and the material are what count.
    description.Beam(kOrigin, kAlongX, streak.width, studio.Still(streak.motif, streak.hue, kStreakFx));
    if (streak.glow > 0.0f)
        description.Sprite(streak.glow, kOrigin, false, studio.Still(kGlow, streak.hue, kShotFx));
    studio.AddObject(streak.name, description);
}

void Add(Studio& studio, const Flame& flame)
{
    Material material = studio.Still(kPlume, flame.hue, kPlumeFx);
    // Still takes no layer, so it is set on this local material, and that has to happen before the
    // mesh object is added with it.
    material.layer = flame.layer;
    studio.AddMeshObject(flame.name, flame.part, Plume(flame.radius, flame.length), material);
}

void Add(Studio& studio, const Ring& ring)
{
    studio.AddMeshObject(ring.name, ring.part, Wave(ring.radius, ring.width, ring.repeats),
                         studio.Drifting(ring.motif, ring.hue, kWaveFx, 0.03f));
}

void Add(Studio& studio, const Field& field)
{
    // The honeycomb repeats along both u and v, so it can drift over the bubble in either
    // direction without a seam.
    studio.AddMeshObject(field.name, field.part, Bubble(field.radius),
                         studio.Drifting(kHoneycomb, field.hue, kFieldFx, 0.08f));
}

void Add(Studio& studio, const NamedTexture& texture)
{
    // Only a picture: no object, effect or timing goes with it. A name may therefore also stand in
    // kStreaks, as rocket_tail does, where it names an object.
    studio.AddTexture(texture.name, texture.motif, texture.hue);
}

// The player sees this bolt from behind, where its streak is foreshortened to nothing: the glow carries it.
void AddPlayerBolt(Studio& studio)
{
    Description description("empty");
    // Not a row of kStreaks, because those put the glow at the origin and start from a unit line.
    // This beam runs 4.5 back from the origin, and its glow sits 3.5 back, one short of the far
    // end.
    description.Beam(kOrigin, -4.5f * kAlongX, 0.26f, studio.Still(kBolt, kAzure, kStreakFx));
    description.Sprite(0.7f, -3.5f * kAlongX, false, studio.Still(kGlow, kAzure, kShotFx));
    studio.AddObject("laz", description);
}

void AddEverything(Studio& studio)
{
    // The type of a table's rows picks the Add overload, so a new kind of row needs a struct, an
    // overload and a line below. A row whose type has no overload fails to compile.
    const auto addAll = [&](const auto& table) {
        for (const auto& row : table)
            Add(studio, row);
    };
    addAll(kExplosions);
    addAll(kFlashes);
    addAll(kStreaks);
    addAll(kFlames);
    addAll(kRings);
    addAll(kFields);
    addAll(kNamedTextures);
    AddPlayerBolt(studio);
    AddEmitters(studio);
    // The one burn mark, and so added directly instead of through a table of one row.
    studio.AddMeshObject("xplode", "scar", Patch(9.0f), studio.Still(kScar, kEmber, kScarFx));
}

} // namespace

} // namespace bake::effects

// Defined by its qualified name from outside the namespace, so that a signature that no longer
// matches the declaration is an error and not a new overload. One studio serves all the recipes
// and lasts only for this call.
void bake::AddEffectRecipes(Oven& oven)
{
    effects::Studio studio(oven);
    effects::AddEverything(studio);
}
