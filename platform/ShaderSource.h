#pragma once

#include "platform/Effect.h"
#include "platform/Geometry.h"

namespace platform {

// What a pass of an effect adds to its programs.
struct ShaderCode {
    std::vector<std::string> textures;
    GlslBlock vertex;
    GlslBlock fragment;
    bool asksForLight = false; // it calls `lightAt` or `pointLightsAt`
};

// The part of the state that is compiled in. A software renderer pays for every branch on every pixel, so
// each combination gets a program of its own.
struct ProgramKey {
    ShaderId shader;
    VertexFormat format;
    bool pointLights;
    bool lighting;
    Combine color;
    Combine alpha;
    SecondStage stage1;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that the check sees is the compiler's own
    auto operator<=>(const ProgramKey&) const = default;
};

// The GLSL of a program's two halves.
std::string VertexSource(const ProgramKey& key, const ShaderCode& code);
std::string FragmentSource(const ProgramKey& key, const ShaderCode& code);

// The name under which the fragment shader knows a texture unit.
std::string SamplerName(const ShaderCode& code, int unit);

} // namespace platform
