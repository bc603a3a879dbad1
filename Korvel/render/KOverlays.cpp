#include "Korvel/render/KOverlays.h"

#include "Korvel/render/KInterfaceElement.h"

using platform::BlendFactor;

namespace {

constexpr int kWarpLayers = 10;

// The grid has 3 x 3 vertices, row by row.
constexpr int kWarpSide = 3;
using WarpGrid = std::array<ScreenVertex, kWarpSide * kWarpSide>;
constexpr VertexIndex kWarpIndices[]{0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5, 3, 4, 6, 6, 4, 7, 4, 5, 7, 7, 5, 8};

// Every vertex but the middle one is moved `spread` pixels away from the centre.
WarpGrid MakeWarpGrid(Vec2 screenSize, float spread, Argb color)
{
    WarpGrid grid;
    for (int row = 0; row < kWarpSide; ++row)
        for (int column = 0; column < kWarpSide; ++column) {
            const Vec2 uv = Vec2(column, row) / 2.0f;
            const Vec2 rest = uv * screenSize - Vec2(column == 1 ? 0.0f : 0.5f, row == 1 ? 0.0f : 0.5f);
            const Vec2 moved = rest + Normalize(rest - screenSize / 2.0f) * spread;
            grid[row * kWarpSide + column] = {.x = moved.x, .y = moved.y, .diffuse = color, .uv = uv};
        }
    return grid;
}

Argb WithAlpha(Argb color, float alpha)
{
    return (color & 0x00FFFFFF) | MakeArgb(Truncate(alpha * 255.0f), 0, 0, 0);
}

} // namespace

void DrawWarpGrid(platform::GraphicsDevice& device, Vec2 screenSize, float strength)
{
    // A layer's alpha is how much it lets through, so the first one covers the screen.
    device.SetTextures({&device.TakePicture()});
    device.SetState({.blend = {BlendFactor::InvSrcAlpha, BlendFactor::SrcAlpha},
                     .address = platform::Address::Clamp,
                     .filter = platform::Filter::Linear});
    for (int layer = 0; layer < kWarpLayers; ++layer) {
        const Argb color = WithAlpha(kWhite, static_cast<float>(layer) / kWarpLayers);
        device.Draw(MakeWarpGrid(screenSize, strength * (layer + 1), color), kWarpIndices);
    }
}

void DrawMotionBlur(platform::GraphicsDevice& device, Vec2 screenSize, float amount, Argb color)
{
    // The blender does it all, without a copy of the picture.
    device.SetState({.blend = {BlendFactor::DestColor, BlendFactor::SrcAlpha},
                     .color = platform::Combine::Vertex,
                     .alpha = platform::Combine::Vertex});
    device.Draw(
        MakeScreenQuad(Vec2(0.0f), screenSize, Vec2(0.0f), Vec2(1.0f), WithAlpha(color, amount * 0.5f)),
        kQuadIndices);
}
