/*
 * Runs full-screen effects over the picture taken from the device. Each kind fills in a recipe,
 * and `Make` accepts it only with both effects present, so `Apply` uses them unchecked. The recipe
 * keeps plain pointers, so the effects must stay loaded while the object is in use.
 */
#include "Korvel/render/KPostEffect.h"

#include "Korvel/render/KEffectManager.h"
#include "Korvel/render/KInterfaceElement.h"

using platform::RenderTarget;
using platform::Texture;

namespace {

constexpr glm::ivec2 kGlowSize{256, 192};
constexpr Argb kGlowTint = 0xFFFEBF94;
constexpr int kLayoutWidth = 1024;

// Clamped, so that sampling past an edge repeats the edge and does not bring in the opposite side.
constexpr platform::RenderState kPostState{.address = platform::Address::Clamp,
                                           .filter = platform::Filter::Linear};

void DrawPass(platform::GraphicsDevice& device, const platform::EffectPass& pass, Vec2 size, Argb color)
{
    device.SetState(pass.AppliedTo(kPostState));
    device.Draw(MakeScreenQuad(Vec2(0.0f), size, Vec2(0.0f), Vec2(1.0f), color), kQuadIndices);
}

} // namespace

std::optional<CKPostEffect> CKPostEffect::Bloom(CKEffectManager& effects, glm::ivec2 screenSize)
{
    return Make({
        .soften = effects.GetEffect("bloom2.fx"),
        .combine = effects.GetEffect("bloom3.fx"),
        .screenSize = screenSize,
        .softSize = kGlowSize,
        .softFirst = true,
        .tint = kGlowTint,
    });
}

std::optional<CKPostEffect> CKPostEffect::Sharpen(CKEffectManager& effects, glm::ivec2 screenSize)
{
    // A screen 1024 wide gets the first file; any other width, such as 1280, gets the second.
    return Make({
        .soften = effects.GetEffect(screenSize.x == kLayoutWidth ? "bloom4.fx" : "bloom4_2.fx"),
        .combine = effects.GetEffect("bloom5.fx"),
        .screenSize = screenSize,
        .softSize = screenSize,
        .softFirst = false,
        .tint = kWhite,
    });
}

std::optional<CKPostEffect> CKPostEffect::Make(const Recipe& recipe)
{
    if (!recipe.soften || !recipe.combine)
        return std::nullopt;
    return CKPostEffect(recipe);
}

CKPostEffect::CKPostEffect(const Recipe& recipe)
    : recipe(recipe), targets{RenderTarget(recipe.softSize), RenderTarget(recipe.softSize)}
{
}

void CKPostEffect::Apply(platform::GraphicsDevice& device) const
{
    const Texture& picture = device.TakePicture();
    const Texture& soft = Soften(device, picture);

    // `Soften` may leave the texture it returns set as the target, so the target is changed before
    // that texture is bound for reading.
    device.SetTarget(nullptr);
    device.SetTextures(recipe.softFirst ? platform::Textures{&soft, &picture}
                                        : platform::Textures{&picture, &soft});
    for (const platform::EffectPass& pass : recipe.combine->passes)
        DrawPass(device, pass, recipe.screenSize, recipe.tint);
}

// `turn` alternates the targets, so a pass never reads the one it writes. If the picture was
// shrunk, it lies in target 0 and the passes write 1, 0, 1; if not, the first pass reads the
// picture itself and they write 0, 1, 0. With neither shrinking nor passes the picture itself
// comes back.
const Texture& CKPostEffect::Soften(platform::GraphicsDevice& device, const Texture& picture) const
{
    const Texture* source = &picture;
    size_t turn = 0;
    if (recipe.softSize != recipe.screenSize) {
        device.Shrink(picture, targets[turn]);
        source = &targets[turn++].AsTexture();
    }
    for (const platform::EffectPass& pass : recipe.soften->passes) {
        const RenderTarget& target = targets[turn++ % targets.size()];
        device.SetTarget(&target);
        device.SetTextures({source});
        DrawPass(device, pass, recipe.softSize, kWhite);
        source = &target.AsTexture();
    }
    return *source;
}
