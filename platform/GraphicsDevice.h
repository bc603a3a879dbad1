#pragma once

#include "platform/BackBuffer.h"
#include "platform/Program.h"

#include <map>

namespace platform {

class Window;

// One for each unit. Null is white.
using Textures = std::array<const Texture*, kTextureUnits>;

// Draws triangles into a back buffer of a fixed size and shows it in the window. It speaks the engine's
// conventions: depth from 0 to 1, clockwise front faces, pictures that start at the top left.
//
// A frame is `BeginFrame`, any number of draws, and `Present`. State, textures, matrices and lights stay as
// they were last set, and setting what is already set costs nothing.
class GraphicsDevice {
public:
    struct Capabilities {
        int antialiasingLevels = 0; // level 0 takes 2 samples a pixel, and each further one twice as many
        int maxAnisotropy = 1;
        bool shaders = false; // of the version that effects are written in
        bool dxt5 = false;
    };

    struct Options {
        glm::ivec2 size{0};
        std::optional<int> antialiasingLevel;
        int anisotropy = 1; // of `Filter::Anisotropic`
    };

    // Needs an open window.
    static Capabilities Probe();

    // The device is lost until its first `Reset`. The window must outlive it.
    explicit GraphicsDevice(Window& window);

    // Makes a new back buffer, with fewer samples than asked for if need be. If that fails the device is
    // lost. Textures, geometry and effects are kept.
    bool Reset(const Options& options);

    // Nothing may be drawn with a lost device.
    bool IsLost() const { return lost || !backBuffer; }
    void SetLost(bool isLost) { lost = isLost; }

    // Readies the effect's GLSL. False, with the compiler's complaints in `error`, if it is faulty.
    bool Compile(Effect& effect, std::string& error);

    // Clears the back buffer to black and its depth to the far plane, and starts multisampling.
    void BeginFrame();
    void ClearDepth();
    // What is drawn from here on has one sample a pixel, and must not test depth.
    void EndMultisampling();
    // Lets the device start on what has been drawn so far, while the caller prepares the rest. It does so by
    // itself after every few thousand triangles.
    void Dispatch();
    void Present();

    // The picture so far, valid until the next call. It is handed over, not copied: the caller must go on to
    // cover the whole back buffer. Depth is kept.
    const Texture& TakePicture();
    // Scales a picture down into the target, which becomes the current one. Changes state and textures.
    void Shrink(const Texture& picture, const RenderTarget& target);
    // Null is the back buffer. A target cannot be read while it is drawn into.
    void SetTarget(const RenderTarget* target);

    // The last frame that was presented.
    Image ReadBackBuffer() const { return backBuffer ? backBuffer->Read() : Image{}; }

    void SetState(const RenderState& newState);
    void SetTextures(const Textures& textures);
    void SetWorld(const glm::mat4& world) { scene.world = world; }
    void SetCamera(const glm::mat4& view, const glm::mat4& projection);
    void SetLighting(const Lighting& lighting);

    void Draw(const Geometry& geometry);
    void Draw(std::span<const MeshVertex> vertices, std::span<const VertexIndex> indices);
    void Draw(std::span<const ScreenVertex> vertices, std::span<const VertexIndex> indices);

private:
    void CreateSamplers(int anisotropy);
    void BindSamplers() const;
    void Clear(unsigned buffers);
    Program* FindProgram(const ProgramKey& key, std::string& error);
    bool PrepareDraw(VertexFormat format, LightMask lights);
    void CountTriangles(size_t count);
    LightMask LightsWithin(float radius) const;

    Window& window;
    std::optional<BackBuffer> backBuffer;
    bool lost = false;

    Texture white;
    std::vector<GlObject> samplers; // for each filter, each way of addressing
    GeometryStream meshStream{VertexFormat::Mesh};
    GeometryStream screenStream{VertexFormat::Screen};
    FrontFaceStream frontFaces;
    size_t trianglesWaiting = 0; // since the last dispatch

    std::vector<ShaderCode> shaders; // by `ShaderId`
    std::map<ProgramKey, std::unique_ptr<Program>> programs;
    Program* programInUse = nullptr;
    ShaderId shrinkShader = ShaderId::None;

    RenderState state;
    SceneConstants scene;
    std::array<unsigned, kTextureUnits> boundSerials{};
};

} // namespace platform
