#pragma once

#include "platform/GraphicsDevice.h"

#include <array>
#include <optional>

class CKEffectManager;

// Reworks the whole picture in two steps, each an effect file. The first makes a softened version of the
// picture, every pass reading what the pass before it wrote; the second draws the new picture from the two.
class CKPostEffect {
public:
    // Nothing if one of the effect files cannot be loaded.
    static std::optional<CKPostEffect> Bloom(CKEffectManager& effects, glm::ivec2 screenSize);
    static std::optional<CKPostEffect> Sharpen(CKEffectManager& effects, glm::ivec2 screenSize);

    void Apply(platform::GraphicsDevice& device) const;

private:
    struct Recipe {
        const platform::Effect* soften;
        const platform::Effect* combine;
        glm::ivec2 screenSize;
        glm::ivec2 softSize;
        bool softFirst; // the order in which the second effect takes its textures
        Argb tint;      // its vertex colour
    };

    static std::optional<CKPostEffect> Make(const Recipe& recipe);
    explicit CKPostEffect(const Recipe& recipe);

    const platform::Texture& Soften(platform::GraphicsDevice& device, const platform::Texture& picture) const;

    Recipe recipe;
    std::array<platform::RenderTarget, 2> targets; // written in turn
};
