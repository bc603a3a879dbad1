#include "tools/bake/interface/Pictures.h"

#include "tools/bake/interface/Shape.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Picture.h"

#include <fmt/core.h>

namespace bake {

namespace {

// A grey texture, by its brightness over -1..1 each way. All are black at the edge.
struct FlareTexture {
    std::string_view name;
    int size;
    float (*brightness)(Vec2 p);
};

float Burst(Vec2 p)
{
    const float rays = Saturate(0.4f + Fractal(Vec3(Normalize(p) * 6.0f, 0.5f), 2, 7));
    const float nearness = Saturate(1 - Length(p));
    return std::pow(nearness, 6.0f) + 0.5f * rays * std::pow(nearness, 2.5f);
}

float Streak(Vec2 p)
{
    return std::pow(Saturate(1 - std::abs(p.x)), 2.0f) * std::pow(Saturate(1 - std::abs(p.y)), 5.0f);
}

// The ghost of a six-bladed iris, brighter toward its edge.
float Iris(Vec2 p)
{
    float reach = 0;
    for (const float angle : {0.0f, 60.0f, 120.0f})
        reach = std::max(reach, std::abs(Dot(p, Bearing(angle))));
    return SmoothStep(0.84f, 0.74f, reach) * (0.5f + 0.7f * reach * reach);
}

float Halo(Vec2 p)
{
    return SmoothStep(0.97f, 0.88f, Length(p)) * SmoothStep(0.62f, 0.92f, Length(p));
}

float Spot(Vec2 p)
{
    return SmoothStep(0.95f, 0.1f, Length(p));
}

constexpr std::array kTextures{
    FlareTexture{"burst", 256, Burst}, FlareTexture{"streak", 128, Streak}, FlareTexture{"iris", 128, Iris},
    FlareTexture{"halo", 128, Halo},   FlareTexture{"spot", 64, Spot},
};

struct FlareElement {
    std::string_view texture;
    int place; // 0 on the sun, 50 at the middle of the screen, 100 opposite the sun
    uint32_t color;
    int width, height; // in units of 2.4 pixels at 1024 x 768
};

// The first pulses as the sun comes into view; from the third on they turn. Faint, because the ghosts cross
// the aim point.
constexpr std::array kElements{
    FlareElement{"burst", 0, 0x8C8478, 100, 100}, FlareElement{"streak", 0, 0x4C7CB0, 300, 14},
    FlareElement{"iris", 18, 0x0E1A26, 22, 22},   FlareElement{"iris", 29, 0x0A1C1A, 38, 38},
    FlareElement{"spot", 38, 0x28384C, 7, 7},     FlareElement{"iris", 63, 0x15122A, 17, 17},
    FlareElement{"spot", 71, 0x1C3C40, 10, 10},   FlareElement{"iris", 82, 0x0A1622, 52, 52},
    FlareElement{"halo", 100, 0x0A121E, 90, 90},
};

Bytes FlareTable()
{
    constexpr uint32_t kOpaque = 0xFF000000;
    Bytes table;
    for (const FlareElement& element : kElements)
        table += fmt::format("flare_{}.tga\t{}\t1\t1\t{}\t{}\t{}\n", element.texture, element.place,
                             static_cast<int32_t>(kOpaque | element.color), element.width, element.height);
    return table;
}

} // namespace

void AddFlareRecipes(Oven& oven)
{
    oven.Add("Interface/lensflare.int", FlareTable);
    for (const FlareTexture& texture : kTextures)
        oven.Add(fmt::format("Textures/flare_{}.tga", texture.name), [&texture] {
            const auto paint = [&](Vec2 uv) {
                return Vec4(Vec3(texture.brightness(uv * 2.0f - 1.0f)), 1.0f);
            };
            return Picture::Paint(texture.size, texture.size, paint).Tga();
        });
}

} // namespace bake
