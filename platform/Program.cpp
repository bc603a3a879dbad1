/*
 * Builds GLSL programs and keeps their uniforms in step with the scene. Link compiles both stages
 * from generated source, links them, puts the program in use and looks up its uniforms. After
 * that, Update compares the scene with what this program was last sent and passes on only the
 * groups that differ. Uniforms go to whichever program is in use, so Use must come before Update.
 * Those that the linker left out have location -1, which OpenGL ignores.
 */
#include "platform/Program.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

// Works for shaders and programs alike, as both getters have the same signature. Messages beyond
// 4096 bytes are cut off; `length` does not count the closing zero.
std::string InfoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC getLog)
{
    std::string log(4096, '\0');
    GLsizei length = 0;
    getLog(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(length);
    return log;
}

bool AttachShader(GLuint program, GLenum stage, const std::string& source, std::string& error)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, shader);
    else
        error = InfoLog(shader, glGetShaderInfoLog);
    glDeleteShader(shader); // lives on for as long as it is attached
    return compiled;
}

// Keeps normals upright under uneven scaling: the inverse transpose but for a positive factor.
glm::mat3 NormalMatrix(const glm::mat3& m)
{
    // The cofactors equal the inverse transpose times the determinant, so nothing is divided and a
    // flat matrix does no harm. Scaling by (2, 1, 1) gives the diagonal (1, 2, 2), which is twice
    // (0.5, 1, 1). A mirroring matrix has a negative determinant, hence the change of sign. The
    // vertex shader evens out the length.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::dot(m[0], cofactors[0]) < 0.0f ? -cofactors : cofactors;
}

void SetUniform(GLint location, const glm::vec3& value)
{
    glUniform3fv(location, 1, glm::value_ptr(value));
}

void SetUniform(GLint location, const glm::mat4& value)
{
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace

std::unique_ptr<Program> Program::Link(const ProgramKey& key, const ShaderCode& code, std::string& error)
{
    auto program = std::make_unique<Program>();
    const GLuint name = program->object;
    if (!AttachShader(name, GL_VERTEX_SHADER, VertexSource(key, code), error) ||
        !AttachShader(name, GL_FRAGMENT_SHADER, FragmentSource(key, code), error))
        return nullptr;
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = InfoLog(name, glGetProgramInfoLog);
        return nullptr;
    }
    // FindUniforms sets the samplers, which needs the program in use.
    program->Use();
    program->FindUniforms(code);
    return program;
}

void Program::FindUniforms(const ShaderCode& code)
{
    const auto find = [this](const char* name) { return glGetUniformLocation(object, name); };
    at = {
        .world = find("world"),
        .normalMatrix = find("k_normalMatrix"),
        .view = find("view"),
        .projection = find("projection"),
        .viewProjection = find("k_viewProjection"),
        .eye = find("eye"),
        .targetSize = find("k_targetSize"),
        .ambient = find("ambient"),
        .toSun = find("toSun"),
        .sunColor = find("sunColor"),
        .pointCount = find("k_pointCount"),
        .points = find("k_points"),
    };
    // Done once, since a program keeps its sampler units. The names must come from SamplerName, as
    // the declarations in the fragment shader do.
    for (int unit = 0; unit < kTextureUnits; ++unit)
        glUniform1i(find(SamplerName(code, unit).c_str()), unit);
}

void Program::Use() const
{
    glUseProgram(object);
}

void Program::Update(const SceneConstants& scene, LightMask lights)
{
    // A new program knows version 0, while a scene starts at 1, so the first call sends the view
    // and the lights. `knownVersion` is compared twice and may only be updated at the end.
    if (knownVersion != scene.version)
        SetView(scene);
    if (knownVersion != scene.version || knownLights != lights)
        SetPointLights(scene.lighting, lights);
    if (knownWorld != scene.world)
        SetWorld(scene.world);
    knownVersion = scene.version;
    knownLights = lights;
    knownWorld = scene.world;
}

void Program::SetView(const SceneConstants& scene) const
{
    SetUniform(at.view, scene.view);
    SetUniform(at.projection, scene.projection);
    SetUniform(at.viewProjection, scene.projection * scene.view);
    // The last column of the inverse view matrix is the camera's position in the world.
    SetUniform(at.eye, glm::vec3(glm::inverse(scene.view)[3]));
    glUniform2fv(at.targetSize, 1, glm::value_ptr(scene.targetSize));

    const DirectionalLight& sun = scene.lighting.sun;
    const float length = glm::length(sun.direction);
    SetUniform(at.ambient, scene.lighting.ambient + sun.ambient);
    // Turned round and brought to length 1: (0, -2, 0) becomes (0, 1, 0). A sun without direction
    // gives zero rather than a division by zero, and so adds only its ambient light.
    SetUniform(at.toSun, length > 0.0f ? -sun.direction / length : glm::vec3(0.0f));
    SetUniform(at.sunColor, sun.diffuse);
}

void Program::SetWorld(const glm::mat4& world) const
{
    SetUniform(at.world, world);
    // Spares the work for programs that read no normals.
    if (at.normalMatrix >= 0)
        glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(NormalMatrix(glm::mat3(world))));
}

void Program::SetPointLights(const Lighting& lighting, LightMask lights) const
{
    // Programs built without point lights have no such array.
    if (at.points < 0)
        return;
    constexpr int kRowsPerLight = 3;
    // Seven lights of three rows make the 21 entries of `k_points` in the shader; the two must
    // change together.
    std::array<glm::vec4, kRowsPerLight*(kLightCount - 1)> rows{};
    int count = 0;
    for (size_t i = 0; i < lighting.points.size(); ++i) {
        if (!(lights >> i & 1))
            continue;
        // A bit may only be set for a light that is present.
        const PointLight& light = *lighting.points[i];
        // Packs the chosen lights without gaps: with bits 0 and 2 set, light 2 lands in rows 3 to
        // 5 and `count` ends at 2.
        glm::vec4* row = &rows[kRowsPerLight * count++];
        row[0] = glm::vec4(light.position, light.range);
        // Dividing here leaves the shader only the distance to divide by.
        row[1] = glm::vec4(light.diffuse / light.attenuation, 0.0f);
        row[2] = glm::vec4(light.ambient / light.attenuation, 0.0f);
    }
    glUniform1i(at.pointCount, count);
    glUniform4fv(at.points, kRowsPerLight * count, glm::value_ptr(rows[0]));
}

} // namespace platform
