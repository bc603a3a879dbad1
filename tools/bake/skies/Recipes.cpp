/*
 * Holds the settings of the skies, planets and moons as constant tables, and walks them to put a
 * recipe for each into the oven, followed by the suns and the single pieces of scenery. A row is
 * plain data that goes unchanged to AddNebula, AddPlanet or AddMoon, so a look is tuned here
 * without touching the code that paints it. Rows of worlds carry their own name and seed, while a
 * nebula gets both from its place in the table, so the two kinds of table do not bear reordering
 * equally well.
 */
#include "tools/bake/Books.h"
#include "tools/bake/skies/Derelict.h"
#include "tools/bake/skies/Nebula.h"
#include "tools/bake/skies/Planet.h"
#include "tools/bake/skies/Scenery.h"

// content/Skybox puts these together: which sun and worlds stand where in which sky.

namespace bake {

namespace {

// One for each mission. The heart lies in the first view, on the side away from the planet.
// clang-format off
const Nebula kNebulae[]{
    // gas     fringe    core      deep      heart                  band through       grain swirl veins clear dust
    {0x2C9CFF, 0x7A48E0, 0xC8FFF4, 0x060A18, {-0.86f, -0.40f, -0.30f}, {0, 1, 0.5f},   1.0f, 1.0f, 1.0f, 1.3f, 0.00f},
    {0xFF8A3C, 0x5A48D8, 0xFFE8B0, 0x0C0814, {-0.86f, 0.42f, -0.28f},  {0, 1, -0.7f},  0.9f, 0.7f, 0.5f, 1.7f, 0.04f},
    {0x20E0A8, 0x2860E8, 0xD8FFE8, 0x040C14, {-0.80f, -0.36f, -0.45f}, {0, 0.4f, 1},   0.8f, 2.0f, 1.8f, 1.1f, -0.08f},
    {0xFF5C98, 0x3C50E0, 0xFFDCC8, 0x0A0818, {-0.92f, 0.34f, -0.16f},  {0, 1, 0.1f},   1.1f, 0.9f, 0.8f, 1.5f, 0.00f},
    {0xD8B038, 0x189878, 0xFFF4C0, 0x050C0A, {-0.90f, 0.10f, -0.42f},  {0, 0.6f, 1},   1.2f, 0.8f, 0.6f, 1.2f, 0.05f},
    {0xF03838, 0x70309C, 0xFFB870, 0x10060A, {-0.86f, -0.38f, -0.32f}, {0, 1, -0.4f},  1.0f, 1.3f, 1.5f, 1.0f, 0.03f},
    {0xD848F0, 0x18A8E0, 0xFFE0FF, 0x0A0618, {-0.84f, 0.44f, -0.30f},  {0, 0.5f, -1},  0.9f, 1.5f, 1.2f, 1.2f, -0.04f},
    {0x6C98E0, 0xE08040, 0xFFF0DC, 0x080A0E, {-0.88f, -0.26f, -0.38f}, {0, 1, 0.8f},   1.3f, 0.6f, 0.3f, 2.4f, 0.07f},
    {0x3860FF, 0x18B8C0, 0xE0ECFF, 0x04081C, {-0.88f, 0.42f, -0.20f},  {0, 1, -0.2f},  0.7f, 1.8f, 2.0f, 1.3f, -0.10f},
    {0x8850FF, 0xE84878, 0xB8E8FF, 0x0A0618, {-0.88f, -0.08f, -0.46f}, {0, 0.3f, 1},   1.1f, 1.1f, 1.0f, 1.1f, 0.00f},
    {0x20C0C8, 0xE07028, 0xE8FFF0, 0x050C10, {-0.86f, 0.34f, -0.36f},  {0, 1, 0.6f},   1.0f, 0.7f, 0.7f, 1.8f, 0.04f},
    {0x78B848, 0x7840D0, 0xF4FFB8, 0x080A0C, {-0.88f, -0.42f, -0.22f}, {0, 1, -0.9f},  1.0f, 1.7f, 1.4f, 1.2f, 0.00f},
    {0xFF7420, 0xB82040, 0xFFE098, 0x100604, {-0.88f, 0.12f, -0.44f},  {0, 1, 0.3f},   1.2f, 1.0f, 0.8f, 1.0f, 0.07f},
    {0x70B8FF, 0xE870C8, 0xFFFFFF, 0x080C18, {-0.84f, -0.36f, -0.40f}, {0, 0.7f, -1},  0.8f, 1.4f, 1.6f, 2.2f, -0.06f},
    {0x30D078, 0xD03898, 0xE0FFE0, 0x060A0E, {-0.86f, 0.42f, -0.26f},  {0, 0.2f, 1},   1.1f, 1.2f, 1.2f, 1.3f, 0.02f},
    {0xFF4850, 0x2C68F0, 0xFFDC80, 0x0C0614, {-0.86f, -0.40f, -0.28f}, {0, 1, 1},      0.9f, 1.2f, 1.6f, 1.0f, 0.02f},
};

// The name ends up in file names, as in "planet_ocean.adf", so it must be unique among planets and
// moons together. The seed also shapes the grooves of the rings, so a new one changes more than
// the ground. Fields have to keep the order in which World declares them, and those left out take
// its defaults. An .air or .rings of 0 means no halo or no rings, so neither can be pure black.
const World kPlanets[]{
    {.name = "ocean", .seed = 100, .ground = {0x28502C, 0x446634, 0x94865A, 0x7A6448, 0xE8E8E8}, .air = 0x5CA0FF,
     .seaLevel = 0.06f, .shallows = 0x2088A8, .depths = 0x0C2C64, .ice = 0.14f, .cloud = 0.45f, .cities = 0.5f},
    {.name = "desert", .seed = 200, .ground = {0x6C4028, 0xB87440, 0xE0B070, 0xA86438, 0xF0D8A8}, .air = 0xF0B080,
     .seaLevel = -0.22f, .shallows = 0x38A098, .depths = 0x144858, .craters = 25, .cloud = 0.15f,
     .cloudColor = 0xF8E8D0, .cities = 0.35f},
    {.name = "ice", .seed = 300, .ground = {0x6898B8, 0xA8C8DC, 0xD8E8F0, 0xB0C4D8, 0xFFFFFF}, .air = 0x80D0FF,
     .seaLevel = -0.13f, .shallows = 0x48A0C0, .depths = 0x143C64, .cracks = 0.9f, .cloud = 0.2f, .cities = 0.3f},
    {.name = "amber_giant", .seed = 400, .ground = {0x5C3420, 0xA86438, 0xD8A870, 0xF0E0C0, 0xB8B0A8},
     .air = 0xE0B888, .gasGiant = true, .rings = 0xC8A880, .pole = {-0.13f, 0.25f, 0.96f}},
    {.name = "jungle", .seed = 500, .ground = {0x18481C, 0x286824, 0x50842C, 0x38582C, 0x98A078}, .air = 0x68D8C8,
     .seaLevel = -0.05f, .shallows = 0x28A088, .depths = 0x0C4050, .cloud = 0.5f, .cities = 0.7f},
    {.name = "lava", .seed = 600, .ground = {0x181418, 0x302C30, 0x4C4444, 0x302828, 0x786C68}, .air = 0xB04420,
     .seaLevel = -0.17f, .depths = 0x200804, .molten = true, .cracks = 1, .cloud = 0.2f, .cloudColor = 0x685850},
    {.name = "islands", .seed = 700, .ground = {0xD8CC98, 0x388838, 0x286830, 0x686848, 0xC8C8B8}, .air = 0x60C0FF,
     .seaLevel = 0.12f, .shallows = 0x30D0C8, .depths = 0x0C4890, .cloud = 0.38f, .cities = 0.9f},
    {.name = "barren", .seed = 800, .ground = {0x403C3C, 0x686058, 0x948878, 0x80786C, 0xC8C0B4}, .air = 0x505C70,
     .craters = 220, .cities = 0.25f},
    {.name = "azure_giant", .seed = 900, .ground = {0x142C78, 0x2858B8, 0x4890D8, 0x90D0E8, 0xF0F8FF},
     .air = 0x68B0FF, .gasGiant = true, .rings = 0x98B0C8, .pole = {-0.12f, -0.4f, 0.9f}},
    {.name = "city", .seed = 1000, .ground = {0x384840, 0x586058, 0x787470, 0x686470, 0xB8B8C0}, .air = 0x8890FF,
     .seaLevel = -0.08f, .shallows = 0x286888, .depths = 0x102048, .cloud = 0.25f, .cities = 1},
    {.name = "rust", .seed = 1100, .ground = {0x48281C, 0x8C4024, 0xC06838, 0x984828, 0xD8A078}, .air = 0xD08868,
     .depths = 0x381810, .ice = 0.24f, .cracks = 0.4f, .craters = 90, .cloud = 0.08f, .cities = 0.3f,
     .pole = {0.4f, -0.2f, 0.9f}},
    {.name = "sulphur", .seed = 1200, .ground = {0x584018, 0xA88420, 0xD8C048, 0xB86820, 0xF0E8B0}, .air = 0xC8D858,
     .seaLevel = -0.08f, .shallows = 0x58A048, .depths = 0x143828, .craters = 20, .cloud = 0.45f,
     .cloudColor = 0xF0ECB8, .cities = 0.3f},
    {.name = "cinder", .seed = 1300, .ground = {0x282024, 0x484044, 0x686064, 0x504448, 0xA09898}, .air = 0xFF8840,
     .seaLevel = -0.24f, .depths = 0x200804, .molten = true, .cracks = 1, .craters = 50},
    {.name = "tundra", .seed = 1400, .ground = {0x304838, 0x5C6848, 0x887C64, 0xA8A8A8, 0xFFFFFF}, .air = 0x90B8FF,
     .seaLevel = -0.03f, .shallows = 0x387890, .depths = 0x142C48, .ice = 0.45f, .cloud = 0.35f, .cities = 0.5f,
     .rings = 0xB8C8D8, .pole = {0.14f, 0.25f, 0.95f}},
    {.name = "violet_giant", .seed = 1500, .ground = {0x281850, 0x603890, 0xA860A8, 0xE0A8C0, 0xF8E8E0},
     .air = 0xC088FF, .gasGiant = true, .pole = {0.15f, -0.35f, 0.92f}},
    {.name = "autumn", .seed = 1600, .ground = {0x386030, 0x888030, 0xC07828, 0x884828, 0xF0E8E0}, .air = 0x70A8FF,
     .seaLevel = 0, .shallows = 0x2898B0, .depths = 0x102C70, .ice = 0.16f, .cloud = 0.42f, .cities = 0.9f},
};

// These go through the same steps as the planets and differ in the viewpoint, picture size and
// mesh that AddMoon chooses, so a row moved between the tables changes its perspective and detail.
// The "moon_" in the names keeps "moon_ice" apart from the planet "ice"; the files are called
// "planet_moon_ice" and so on. The x of .pole is how far the rings open toward the player: 0.3 in
// "moon_ringed" shows them from about 17 degrees above their plane, and 0 would show them edge-on.
const World kMoons[]{
    {.name = "moon_grey", .seed = 10, .ground = {0x505054, 0x808084, 0xB0B0B0, 0xD8D8D4}, .craters = 110},
    {.name = "moon_ice", .seed = 20, .ground = {0x98B0C0, 0xC8D8E0, 0xF0F4F8}, .air = 0x406080, .depths = 0x885840,
     .cracks = 1, .craters = 15},
    {.name = "moon_ochre", .seed = 30, .ground = {0x683820, 0xB07038, 0xD8B060, 0xE8D8A0}, .air = 0x805830,
     .craters = 50},
    {.name = "moon_ringed", .seed = 40, .ground = {0x386068, 0x68A0A0, 0xC0D8C0, 0xF0E8D0}, .air = 0x68A0B0,
     .gasGiant = true, .rings = 0xC8C0A8, .pole = {0.3f, 0.4f, 0.86f}},
};
// clang-format on

} // namespace

// For nebulae, worlds and the derelict, this just hands recipes to the oven; the painting is done
// inside those recipes when the oven runs them.
void AddSkyRecipes(Oven& oven)
{
    // The counter is set once, before the loop, and the 16 rows become "sky_1" to "sky_16".
    // AddNebula also hashes the number into its seed, so a row inserted in the middle would rename
    // the skies after it and redraw their clouds. A new one belongs at the end.
    for (int number = 1; const Nebula& nebula : kNebulae)
        AddNebula(oven, number++, nebula);
    // Order has no effect on how a world looks here, since nothing is derived from its index.
    for (const World& world : kPlanets)
        AddPlanet(oven, world);
    for (const World& world : kMoons)
        AddMoon(oven, world);
    // A sun is given by a name and a colour alone, so the calls themselves serve as the table.
    // Colours are 0xRRGGBB, as in the rows above.
    AddSun(oven, "white", 0xFFF0DC);
    AddSun(oven, "gold", 0xFFD090);
    AddSun(oven, "blue", 0xA8CCFF);
    AddSun(oven, "red", 0xFF9C68);
    // These last three take no settings, so there is one of each. The derelict's shape, for one,
    // is fixed by the constants and the seed in its own source.
    AddGalaxy(oven);
    AddClouds(oven);
    AddDerelict(oven);
}

} // namespace bake
