/*
 * Assembles the GLSL for both stages of a program from fixed pieces, the choices in a ProgramKey
 * and whatever code an effect supplies. Both stages start with the same preamble and share one
 * list of interpolated variables, so that their interfaces match. An effect's vertex code must
 * define `prepare()`, and its fragment code `shade()`; the generated `main` calls them. Without
 * fragment code, a `shade()` is written from the key's texture and colour settings.
 */
#include "platform/ShaderSource.h"

#include <fmt/core.h>

namespace platform {
namespace {

// Names that effects are not meant to use start with "k_".
constexpr std::string_view kCommon = R"(
uniform mat4 world, view, projection;
uniform vec3 eye, ambient, toSun, sunColor;

uniform int k_pointCount;
uniform vec4 k_points[21]; // for each: position and range, diffuse, ambient

vec3 pointLightsAt(vec3 position, vec3 normal)
{
    vec3 sum = vec3(0.0);
#if K_POINT_LIGHTS
    for (int i = 0; i < 3 * k_pointCount; i += 3) {
        vec3 toLight = k_points[i].xyz - position;
        float square = max(dot(toLight, toLight), 1e-8);
        float nearness = inversesqrt(square);
        float facing = max(dot(normal, toLight) * nearness, 0.0);
        float strength = square * nearness <= k_points[i].w ? nearness : 0.0;
        sum += (k_points[i + 1].rgb * facing + k_points[i + 2].rgb) * strength;
    }
#endif
    return min(sum, 1.0);
}

vec3 lightAt(vec3 position, vec3 normal)
{
    return min(ambient + sunColor * max(dot(normal, toSun), 0.0) + pointLightsAt(position, normal), 1.0);
}
)";

// Whatever a fragment shader does not read, the linker leaves out. With multisampling, the centre of a pixel
// may lie outside the triangle; "centroid" keeps colours from running wild there, which would make a distant
// ship sparkle. Texture coordinates do without it, since it would disturb the choice of mip level.
constexpr std::string_view kInterpolated = R"(
{0} vec2 uv, uv2;
centroid {0} vec4 color, prepared, k_diffuse;
centroid {0} vec3 localPosition, worldPosition, worldNormal;
)";

// The locations must agree with the vertex arrays that feed them. `invariant` makes programs that
// compute a position in the same way arrive at exactly the same result, so that several passes
// over one mesh agree in depth.
constexpr std::string_view kVertexInputs = R"(
layout(location = 0) in vec3 k_position;
layout(location = 1) in vec4 k_color;
layout(location = 2) in vec2 k_uv;
layout(location = 3) in vec3 k_normal;
layout(location = 4) in vec2 k_uv2;
uniform mat4 k_viewProjection;
uniform mat3 k_normalMatrix;
uniform vec2 k_targetSize;
invariant gl_Position;
)";

// The engine's depth runs from 0 to 1, and its pictures are stored top row first.
constexpr std::string_view kPlaceMeshVertex = R"(
    uv2 = k_uv2;
    worldPosition = (world * vec4(k_position, 1.0)).xyz;
    vec3 normal = k_normalMatrix * k_normal;
    worldNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vec4 clip = k_viewProjection * vec4(worldPosition, 1.0);
    gl_Position = vec4(clip.x, -clip.y, 2.0 * clip.z - clip.w, clip.w);
)";

// In the engine whole coordinates are the centres of pixels; in OpenGL they are the corners.
constexpr std::string_view kPlaceScreenVertex = R"(
    uv2 = k_uv;
    worldPosition = k_position;
    worldNormal = vec3(0.0, 0.0, -1.0);
    gl_Position = vec4((k_position.xy + 0.5) / k_targetSize * 2.0 - 1.0, 0.0, 1.0);
)";

// A template for fmt, hence the doubled braces. The order counts: {place} sets the world position
// and normal that the lighting in {diffuse} reads, and `prepare()` runs last so that it can use
// all the others.
constexpr std::string_view kVertexMain = R"(
void main()
{{
    uv = k_uv;
    color = k_color;
    localPosition = k_position;
    {place}
    k_diffuse = {diffuse};
    prepared = {prepared};
}}
)";

// Also a template. Modulate for the colour, Add for the second stage and Texture for the alpha
// give `vec4((texel * k_diffuse).rgb + texture(k_texture1, uv2).rgb, texel.a)`, if the effect
// names no textures. The second stage never touches the alpha.
constexpr std::string_view kFixedShade = R"(
vec4 shade()
{{
    vec4 texel = texture({sampler0}, uv);
    return vec4({color}.rgb {stage1}, {alpha}.a);
}}
)";

// Appended as it stands, not formatted, so its braces are single.
constexpr std::string_view kFragmentMain = R"(
layout(location = 0) out vec4 k_pixel;
void main()
{
    k_pixel = shade();
}
)";

std::string Preamble(const ProgramKey& key)
{
    // GLSL wants `#version` ahead of everything else, so this must open each source. `kCommon` is
    // passed as an argument because its own braces would upset fmt.
    return fmt::format("#version 330 core\n#define K_POINT_LIGHTS {:d}\n{}", key.pointLights, kCommon);
}

std::string Numbered(const GlslBlock& block)
{
    // Compiler messages then give lines counted from `firstLine`, not from the top of the
    // assembled source. The directive needs a line to itself, so whatever precedes it must end in
    // a line break.
    return fmt::format("#line {}\n{}", block.firstLine, block.text);
}

std::string_view Expression(Combine combine)
{
    // In the order of Combine, whose value is the index. The product needs its brackets, or the
    // `.rgb` that follows would apply to `k_diffuse` alone.
    constexpr std::string_view kExpressions[]{"texel", "k_diffuse", "(texel * k_diffuse)", "vec4(1.0)"};
    return kExpressions[static_cast<int>(combine)];
}

std::string FixedShade(const ProgramKey& key, const ShaderCode& code)
{
    std::string stage1;
    // When off, {stage1} is filled with nothing and the first colour stands alone.
    if (key.stage1 != SecondStage::Off)
        stage1 = fmt::format("{} texture({}, uv2).rgb", key.stage1 == SecondStage::Add ? '+' : '*',
                             SamplerName(code, 1));
    return fmt::format(kFixedShade, fmt::arg("sampler0", SamplerName(code, 0)),
                       fmt::arg("color", Expression(key.color)), fmt::arg("stage1", stage1),
                       fmt::arg("alpha", Expression(key.alpha)));
}

} // namespace

std::string SamplerName(const ShaderCode& code, int unit)
{
    // With two names given, unit 1 gets the second and unit 2 becomes `k_texture2`. Program looks
    // the samplers up by the same names.
    return unit < std::ssize(code.textures) ? code.textures[unit] : fmt::format("k_texture{}", unit);
}

std::string VertexSource(const ProgramKey& key, const ShaderCode& code)
{
    const bool mesh = key.format == VertexFormat::Mesh;
    std::string source = Preamble(key);
    source += fmt::format(kInterpolated, "out");
    source += kVertexInputs;
    // After the declarations, which the effect's code may use, and before the `main` that calls
    // it.
    source += Numbered(code.vertex);
    // Only meshes are lit; screen vertices keep their own colour even if the key asks for
    // lighting.
    source += fmt::format(kVertexMain, fmt::arg("place", mesh ? kPlaceMeshVertex : kPlaceScreenVertex),
                          fmt::arg("diffuse", mesh && key.lighting
                                                  ? "vec4(lightAt(worldPosition, worldNormal), 1.0)"
                                                  : "k_color"),
                          fmt::arg("prepared", code.vertex.text.empty() ? "vec4(0.0)" : "prepare()"));
    return source;
}

std::string FragmentSource(const ProgramKey& key, const ShaderCode& code)
{
    std::string source = Preamble(key);
    source += fmt::format(kInterpolated, "in");
    // All units are declared, used or not, and ahead of the code that reads them.
    for (int unit = 0; unit < kTextureUnits; ++unit)
        source += fmt::format("uniform sampler2D {};\n", SamplerName(code, unit));
    source += code.fragment.text.empty() ? FixedShade(key, code) : Numbered(code.fragment);
    source += kFragmentMain;
    return source;
}

} // namespace platform
