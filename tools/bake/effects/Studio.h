#pragma once

#include "tools/bake/Palette.h"
#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Mesh.h"
#include "tools/bake/kit/Oven.h"
#include "tools/bake/kit/Picture.h"

#include <set>

namespace bake::effects {

// The colour of a light's halo; where the light is strong enough it burns out to white.
struct Hue {
    std::string_view name;
    Vec3 color;
};

constexpr Hue kAzure{"azure", Rgb(palette::kAzure)};
constexpr Hue kTeal{"teal", Rgb(palette::kTeal)};
constexpr Hue kGold{"gold", Rgb(palette::kGold)};
constexpr Hue kAmber{"amber", Rgb(palette::kAmber)};
constexpr Hue kEmber{"ember", Rgb(palette::kEmber)};
constexpr Hue kCrimson{"crimson", Rgb(palette::kCrimson)};
constexpr Hue kMagenta{"magenta", Rgb(palette::kMagenta)};
constexpr Hue kViolet{"violet", Rgb(palette::kViolet)};
// For pictures that their effect colours.
constexpr Hue kPlain{"plain", Rgb(0xFFFFFF)};

// A picture that can be painted in any hue. With more than one cell it is an animation, read row by row,
// whose last cell is clear.
struct Motif {
    std::string_view name;
    // Paints one cell; `time` runs from 0 in the first to 1 in the last.
    Picture (*paint)(const Vec3& hue, float time);
    int columns = 1;
    int rows = 1;
};

// Where objects of light are put together. Asking for a material orders its texture from the oven, once
// however many objects share it, so nothing is baked that nothing uses.
class Studio {
public:
    explicit Studio(Oven& oven) : oven(oven) {}

    Material Still(const Motif& motif, const Hue& hue, std::string_view effect);
    // Runs through the motif's cells in `seconds`.
    Material Played(const Motif& motif, const Hue& hue, std::string_view effect, float seconds);
    // Slides along u at `speed` pictures a second; the game fades such a part through its vertex alpha.
    Material Drifting(const Motif& motif, const Hue& hue, std::string_view effect, float speed);

    // These take names without an extension.
    void AddTexture(std::string_view name, const Motif& motif, const Hue& hue);
    void AddObject(std::string_view name, const Description& description);
    void AddMeshObject(std::string_view name, std::string_view part, const Mesh& mesh,
                       const Material& material);

private:
    Oven& oven;
    std::set<std::string> ordered;
};

} // namespace bake::effects
