/*
 * Keeps a copy of the state that OpenGL has been given and passes on what changes. A draw turns
 * the current state into a `ProgramKey`, finds or links the program for it, hands it the scene
 * constants and lights, and then sends the triangles through a static buffer or a stream. Camera,
 * lighting and target all live in `scene`, and changing one of them raises its version. `Reset`
 * must have succeeded before a frame begins, since the back buffer does not exist until then.
 */
#include "platform/GraphicsDevice.h"

#include "platform/Window.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <limits>

namespace platform {
namespace {

// The radius for lists whose extent is not known, so that distance rules out no light.
constexpr float kEverywhere = std::numeric_limits<float>::infinity();

constexpr size_t kTrianglesWorthSifting = 200; // for those that face away
constexpr size_t kTrianglesPerDispatch = 12000;

// Four filtered reads cover sixteen pixels, so a star does not flicker as it crosses the small picture.
constexpr std::string_view kShrink = R"(
vec4 shade()
{
    vec2 reach = 0.25 * vec2(dFdx(uv.x), dFdy(uv.y));
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(picture, uv - reach) + texture(picture, uv + reach) +
                   texture(picture, uv - across) + texture(picture, uv + across));
}
)";

GLenum ToGl(BlendFactor factor)
{
    // Indexed by the value of `BlendFactor`, so the order here must follow that enumeration.
    constexpr GLenum kFactors[]{
        GL_ZERO,     GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
        GL_DST_COLOR};
    return kFactors[static_cast<int>(factor)];
}

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Tells OpenGL how `state` differs from `old`, or without one all of it.
void ApplyRasterState(const RenderState& state, const RenderState* old)
{
    // The old state has to be what OpenGL really holds, or a needed change is skipped. Code that
    // alters one of these settings directly must put it back, as `Clear` does with the depth mask.
    if (!old || old->blend != state.blend) {
        Switch(GL_BLEND, state.blend != kNoBlend);
        glBlendFunc(ToGl(state.blend.source), ToGl(state.blend.destination));
    }
    if (!old || old->depthTest != state.depthTest)
        Switch(GL_DEPTH_TEST, state.depthTest);
    if (!old || old->depthWrite != state.depthWrite)
        glDepthMask(state.depthWrite);
    if (!old || old->cull != state.cull) {
        Switch(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
}

// States that make no difference are levelled, so that no program is compiled twice.
ProgramKey KeyFor(RenderState state, VertexFormat format, const ShaderCode& code, LightMask lights)
{
    // A shader with its own fragment code ignores the fixed colour and alpha stages, so they must
    // not tell keys apart. This comes before `pointLights` is worked out, which therefore sees the
    // levelled lighting.
    if (!code.fragment.text.empty())
        state = {.shader = state.shader};
    // With no light in reach the key asks for a program without point lights, so one state may use
    // two programs as objects move.
    const bool pointLights = lights != 0 && (state.lighting || code.asksForLight);
    return {state.shader, format, pointLights, state.lighting, state.color, state.alpha, state.stage1};
}

bool AsksForLight(const GlslBlock& block)
{
    // A plain text search, so a mention in a GLSL comment counts too. Neither name contains the
    // other, hence two searches.
    return block.text.find("lightAt") != std::string::npos ||
           block.text.find("pointLightsAt") != std::string::npos;
}

} // namespace

GraphicsDevice::Capabilities GraphicsDevice::Probe()
{
    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    GLint anisotropy = 1;
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    // Counts the doublings from 2 samples up: a maximum of 8 gives `bit_width(4)`, which is 3, for
    // levels of 2, 4 and 8 samples. A maximum of 1 gives 0 levels.
    return {static_cast<int>(std::bit_width(static_cast<unsigned>(samples / 2))), anisotropy,
            epoxy_glsl_version() >= 330, epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc")};
}

GraphicsDevice::GraphicsDevice(Window& window) : window(window), white(Image{1, 1, {{255, 255, 255, 255}}})
{
    // A `ShaderId` is an index into `shaders`, so this entry has to come first.
    shaders.emplace_back(); // `ShaderId::None`
    shrinkShader = static_cast<ShaderId>(shaders.size());
    shaders.push_back({.textures = {"picture"}, .vertex = {}, .fragment = {std::string(kShrink)}});

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW); // clockwise, in a picture stored top row first
    // Without an old state everything is sent, which makes OpenGL agree with `state`; later calls
    // send differences only.
    ApplyRasterState(state, nullptr);
    SetTextures({});
}

bool GraphicsDevice::Reset(const Options& options)
{
    // If no size of buffer works, `IsLost` still holds, because `backBuffer` is then empty.
    lost = false;
    // A driver may name more samples than it has the formats or the memory for at this size.
    const int mostSamples = options.antialiasingLevel ? 2 << *options.antialiasingLevel : 1;
    // Level 2 tries 8, 4, 2 and then 1 samples; no level tries 1 alone. `emplace` destroys the
    // previous back buffer before it makes the next, so the two never need memory at once.
    for (int samples = mostSamples; samples >= 1; samples /= 2) {
        if (backBuffer.emplace(options.size, samples).IsUsable()) {
            CreateSamplers(options.anisotropy);
            SetTarget(nullptr);
            return true;
        }
    }
    backBuffer.reset();
    return false;
}

void GraphicsDevice::CreateSamplers(int anisotropy)
{
    // Deleting a sampler also unbinds it, so the new ones must be bound at the end even though
    // `state` has not changed.
    samplers.clear();
    // The order of both loops is what `BindSamplers` counts on: two samplers for each filter,
    // repeating before clamped. The clamped linear one is at 2 * 1 + 1 = 3.
    for (const Filter filter : {Filter::Point, Filter::Linear, Filter::Trilinear, Filter::Anisotropic})
        for (const GLint address : {GL_REPEAT, GL_CLAMP_TO_EDGE}) {
            const GLuint sampler = samplers.emplace_back(GlObject::Kind::Sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, address);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, address);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                                filter == Filter::Point ? GL_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                filter == Filter::Point    ? GL_NEAREST_MIPMAP_NEAREST
                                : filter == Filter::Linear ? GL_LINEAR_MIPMAP_NEAREST
                                                           : GL_LINEAR_MIPMAP_LINEAR);
            // At an anisotropy of 1 this sampler equals the trilinear one, and the extension's
            // parameter is not touched.
            if (filter == Filter::Anisotropic && anisotropy > 1)
                glSamplerParameteri(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        }
    BindSamplers();
}

void GraphicsDevice::BindSamplers() const
{
    const GLuint sampler = samplers[2 * static_cast<int>(state.filter) + static_cast<int>(state.address)];
    for (int unit = 0; unit < kTextureUnits; ++unit)
        glBindSampler(unit, sampler);
}

bool GraphicsDevice::Compile(Effect& effect, std::string& error)
{
    for (EffectPass& pass : effect.passes) {
        // A pass without GLSL of its own keeps the shader it has.
        if (pass.vertex.text.empty() && pass.fragment.text.empty())
            continue;
        pass.shader = static_cast<ShaderId>(shaders.size());
        // Added before linking, because `FindProgram` looks the code up by its index. If that
        // fails the entry is taken off again; passes compiled earlier keep theirs.
        shaders.push_back({effect.textures, pass.vertex, pass.fragment,
                           AsksForLight(pass.vertex) || AsksForLight(pass.fragment)});
        // If one of its programs links, all will.
        const ProgramKey key = KeyFor(pass.AppliedTo({}), VertexFormat::Mesh, shaders.back(), 0);
        if (!FindProgram(key, error)) {
            shaders.pop_back();
            return false;
        }
    }
    return true;
}

Program* GraphicsDevice::FindProgram(const ProgramKey& key, std::string& error)
{
    // Failures are not remembered, so a key that does not link is tried again at the next draw
    // that needs it.
    if (const auto found = programs.find(key); found != programs.end())
        return found->second.get();
    auto program = Program::Link(key, shaders[static_cast<size_t>(key.shader)], error);
    if (!program)
        return nullptr;
    // `PrepareDraw` will not call `Use` for this program, which relies on `Link` leaving it
    // current.
    programInUse = program.get();
    return programs.emplace(key, std::move(program)).first->second.get();
}

void GraphicsDevice::BeginFrame()
{
    // Comes before `SetTarget`, which asks the back buffer for the framebuffer to bind.
    backBuffer->BeginFrame();
    SetTarget(nullptr);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GraphicsDevice::ClearDepth()
{
    Clear(GL_DEPTH_BUFFER_BIT);
}

void GraphicsDevice::Clear(unsigned buffers)
{
    glDepthMask(GL_TRUE); // or the depth would be left as it is
    glClear(buffers);
    // Back to what `state` says, or `SetState` would compare against a mask that is not set.
    glDepthMask(state.depthWrite);
}

void GraphicsDevice::EndMultisampling()
{
    backBuffer->EndMultisampling();
    SetTarget(nullptr);
}

void GraphicsDevice::Dispatch()
{
    // Flushes only when triangles have been counted since the last time, so repeated calls cost
    // nothing.
    if (std::exchange(trianglesWaiting, 0) > 0)
        glFlush();
}

void GraphicsDevice::CountTriangles(size_t count)
{
    trianglesWaiting += count;
    // A total of exactly 12000 still waits; one more triangle sends the batch off.
    if (trianglesWaiting > kTrianglesPerDispatch)
        Dispatch();
}

void GraphicsDevice::Present()
{
    backBuffer->EndMultisampling();
    // The window may have another size than the back buffer, which keeps the one it got in
    // `Reset`.
    backBuffer->CopyToWindow(window.DrawableSize());
    window.Swap();
}

const Texture& GraphicsDevice::TakePicture()
{
    const Texture& picture = backBuffer->TakePicture();
    // Binds whichever framebuffer the back buffer offers now that its picture is handed over.
    SetTarget(nullptr);
    return picture;
}

void GraphicsDevice::Shrink(const Texture& picture, const RenderTarget& target)
{
    // Must come first: the triangle below is measured by `scene.targetSize`, which this sets.
    SetTarget(&target);
    SetState({.address = Address::Clamp, .filter = Filter::Linear, .shader = shrinkShader});
    SetTextures({&picture});
    // One triangle, large enough to cover the target.
    const glm::vec2 far = 2.0f * scene.targetSize - 0.5f;
    // Pixel centres lie at whole numbers, so the target's edge is at -0.5. For a width of 100 the
    // far corner is at 199.5 with a `uv` of 2, which puts 1 at 99.5, exactly the opposite edge.
    const ScreenVertex corners[]{
        {.x = -0.5f, .y = -0.5f, .uv = {0.0f, 0.0f}},
        {.x = far.x, .y = -0.5f, .uv = {2.0f, 0.0f}},
        {.x = -0.5f, .y = far.y, .uv = {0.0f, 2.0f}},
    };
    constexpr VertexIndex kIndices[]{0, 1, 2};
    Draw(corners, kIndices);
}

void GraphicsDevice::SetTarget(const RenderTarget* target)
{
    const glm::ivec2 size = target ? target->texture.Size() : backBuffer->Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->framebuffer : backBuffer->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    scene.targetSize = size;
    ++scene.version;
}

void GraphicsDevice::SetState(const RenderState& newState)
{
    // Exchanged first, since `BindSamplers` reads the new filter and address from `state`.
    const RenderState old = std::exchange(state, newState);
    ApplyRasterState(state, &old);
    if (state.filter != old.filter || state.address != old.address)
        BindSamplers();
}

void GraphicsDevice::SetTextures(const Textures& textures)
{
    for (int unit = 0; unit < kTextureUnits; ++unit) {
        const Texture& wanted = textures[unit] ? *textures[unit] : white;
        // Compared by serial, as OpenGL may give the name of a deleted texture to a new one.
        // Binding a texture to these units anywhere else would make the record wrong.
        if (std::exchange(boundSerials[unit], wanted.serial) == wanted.serial)
            continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, wanted.object);
    }
}

void GraphicsDevice::SetCamera(const glm::mat4& view, const glm::mat4& projection)
{
    scene.view = view;
    scene.projection = projection;
    ++scene.version;
}

void GraphicsDevice::SetLighting(const Lighting& lighting)
{
    scene.lighting = lighting;
    ++scene.version;
}

// The point lights that may reach a sphere about the origin of the model being drawn. Most reach few ships,
// and each costs time at every vertex.
LightMask GraphicsDevice::LightsWithin(float radius) const
{
    // The root of the summed squares is never less than the longest stretch in any direction, so
    // the test may let in a light too many but does not lose one for the scale. A uniform scale of
    // 2 gives about 3.46. The fourth column is where the model's origin lies in the world.
    const glm::mat3 axes(scene.world);
    const float stretch =
        std::sqrt(glm::dot(axes[0], axes[0]) + glm::dot(axes[1], axes[1]) + glm::dot(axes[2], axes[2]));
    LightMask lights = 0;
    for (size_t i = 0; i < scene.lighting.points.size(); ++i) {
        const std::optional<PointLight>& light = scene.lighting.points[i];
        // Bit `i` stands for slot `i`, and empty slots leave theirs clear.
        if (light &&
            glm::distance(light->position, glm::vec3(scene.world[3])) <= light->range + radius * stretch)
            lights |= 1u << i;
    }
    return lights;
}

bool GraphicsDevice::PrepareDraw(VertexFormat format, LightMask lights)
{
    std::string error;
    Program* program =
        FindProgram(KeyFor(state, format, shaders[static_cast<size_t>(state.shader)], lights), error);
    if (!program)
        return false;
    // `FindProgram` may already have set `programInUse` to a program it has just linked. `Update`
    // follows `Use`, so the constants go to the program that will draw.
    if (std::exchange(programInUse, program) != program)
        program->Use();
    program->Update(scene, lights);
    return true;
}

void GraphicsDevice::Draw(const Geometry& geometry)
{
    if (!PrepareDraw(VertexFormat::Mesh, LightsWithin(geometry.Radius())))
        return;
    // Sifting removes back faces, so it suits no other cull mode. A mesh of 200 triangles is still
    // drawn whole.
    if (state.cull == Cull::Back && geometry.TriangleCount() > kTrianglesWorthSifting)
        frontFaces.Draw(geometry, scene.projection * scene.view * scene.world);
    else
        geometry.Draw();
    // Counts the whole mesh, including triangles that were sifted out.
    CountTriangles(geometry.TriangleCount());
}

void GraphicsDevice::Draw(std::span<const MeshVertex> vertices, std::span<const VertexIndex> indices)
{
    if (!PrepareDraw(VertexFormat::Mesh, LightsWithin(kEverywhere)))
        return;
    meshStream.Draw(vertices, indices);
    CountTriangles(indices.size() / 3);
}

void GraphicsDevice::Draw(std::span<const ScreenVertex> vertices, std::span<const VertexIndex> indices)
{
    // Screen triangles take no point lights and do not count towards a dispatch.
    if (PrepareDraw(VertexFormat::Screen, 0))
        screenStream.Draw(vertices, indices);
}

} // namespace platform
