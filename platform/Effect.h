#pragma once

#include "platform/RenderState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A stretch of GLSL and the line of the effect file on which it starts, so errors can point there.
struct GlslBlock {
    std::string text;
    int firstLine = 0;
};

// One drawing of the geometry: the states that it changes, and the GLSL that it may bring.
struct EffectPass {
    RenderState AppliedTo(RenderState state) const;

    std::optional<Blend> blend;
    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<Cull> cull;
    std::optional<bool> lighting;
    std::optional<Combine> color;
    std::optional<Combine> alpha;
    std::optional<SecondStage> stage1;
    std::optional<Address> address;
    std::optional<Filter> filter;

    GlslBlock vertex;
    GlslBlock fragment;
    ShaderId shader = ShaderId::None; // given by `GraphicsDevice::Compile`
};

// An effect file, in the format of docs/effects.md. It is plain data: to draw with it, have the device
// compile it once, then draw the geometry under each pass's state in turn.
class Effect {
public:
    // Nothing, with the line and the reason in `error`, if the text breaks the format.
    static std::optional<Effect> Parse(std::string_view text, std::string& error);

    // The names of the textures; each one's position is its texture unit.
    std::vector<std::string> textures;
    // The units of "tex0", "tex1" and so on, up to the first that is not declared.
    std::vector<int> stageUnits;
    std::vector<EffectPass> passes;
};

} // namespace platform
