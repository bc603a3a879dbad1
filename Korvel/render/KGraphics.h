#pragma once

#include "Korvel/core/KMath.h"
#include "Korvel/core/KStatus.h"
#include "Korvel/render/KEffectManager.h"
#include "Korvel/render/KStaticBuffers.h"
#include "Korvel/render/KTextureManager.h"
#include "platform/Lighting.h"

#include <array>

namespace platform {
class Window;
}

class CKCamera;
class CKGameObject;
class CKInterfaceElement;
class CKMesh;

// The zoom at which the field of view is the camera's own; twice this halves it.
constexpr float kNoZoom = 200.0f;

// The renderer. During a frame's updates, objects submit their parts and interface elements queue
// themselves; `RenderFrame` then draws exactly those and forgets them. The scene has three layers: the far
// one (sky, planets) lies behind everything, the main one holds the battle, and the near one (the cockpit)
// ignores the zoom. Camera, lights and submission need no device, so a game can be simulated without `Init`.
class CKGraphics {
public:
    CKGraphics();
    ~CKGraphics();

    // The device

    // Sets up as `settings` ask and shows the loading picture. The window must live until `Shutdown`.
    Status Init(platform::Window& window);
    // Frees everything and returns to the state before `Init`.
    void Shutdown();
    // Rebuilds the render targets and revives a lost device. The point lights go out.
    void ResetDevice();
    // Null before `Init`.
    platform::GraphicsDevice* Device();

    void DrawLoadingScreen();

    // The geometry filed under the key, in any letter case. Only the first request's is kept.
    std::shared_ptr<const CKStaticBuffers> GetStaticBuffers(std::string_view key,
                                                            std::vector<MeshVertex> vertices,
                                                            std::vector<VertexIndex> indices);
    // Empties that cache and the loader's. Parts that still hold a record keep it, and can still be drawn.
    void ReleaseStaticBuffers();

    // The camera

    void SetCamera(const CKCamera& camera, bool updateListener);
    const Vec3& GetEyePosition() const { return eye; }
    const Vec3& GetLookAtPoint() const { return lookAt; }
    const Vec3& GetViewDirection() const { return viewDirection; }
    // x and y in pixels from the top left; z is negative for a point behind the eye.
    Vec3 ProjectToScreen(const Vec3& point) const;
    // Whether the axis-aligned box between two opposite corners may be in view.
    bool IsBoxInFrustum(const Vec3& corner1, const Vec3& corner2) const;

    // Light. Colours run from 0 to 1, and beyond for a glare.

    void SetAmbientLight(Argb color);
    // `direction` is the way the light travels.
    void SetMainLight(const Vec3& direction, const Vec3& color);
    // Indices run from 1 to 7, others are ignored. To borrow whichever is free, use a `CKPointLight`.
    void SetPointLight(int index, const Vec3& position, const Vec3& color, float range, float attenuation);
    void DisableLight(int index);
    void DisablePointLights();
    bool IsLightEnabled(int index) const;
    // Changes each time the light is switched off, which tells one borrower of it from the next.
    unsigned LightLoan(int index) const { return lightLoans[index]; }
    const platform::Lighting& GetLighting() const { return lighting; }

    // The frame

    void SubmitGameObject(const CKGameObject& object);
    // Submits the part, if it is visible, and in any case its children.
    void SubmitNode(const CKMesh& part);
    // Elements are drawn in the order in which they are queued.
    void QueueInterfaceQuad(const CKInterfaceElement& element);
    // For destructors: what dies between its submission and the frame is not drawn.
    void Withdraw(const CKMesh& part);
    void Withdraw(const CKInterfaceElement& element);
    const std::vector<const CKMesh*>& Submissions() const { return submissions; }
    const std::vector<const CKInterfaceElement*>& InterfaceQueue() const { return interfaceQueue; }

    void SetMotionBlurColor(uint8_t red, uint8_t green, uint8_t blue);

    // Eases the zoom, draws and presents. Without a device, or with a lost one, the frame is dropped.
    void RenderFrame();

    CKTextureManager textureManager;
    CKEffectManager effectManager;

    // As of the last `SetCamera`.
    Vec3 eye{0.0f};
    Vec3 lookAt{0.0f};
    Vec3 up{0.0f};
    Vec3 viewDirection{0.0f}; // of unit length
    Matrix cameraMatrix;
    Matrix inverseView;
    Matrix viewProjection;

    float zoom = kNoZoom;
    float targetZoom = kNoZoom;

    Argb mainLightArgb = 0; // the main light at half its strength
    Argb motionBlurColor = kWhite;

private:
    struct Output; // the device and all that lives on it

    Status CreateRenderTargets();
    bool CanDraw() const;
    void EaseZoom();
    void DrawScene();
    void DrawOverlays();

    std::unique_ptr<Output> output;
    std::map<std::string, std::shared_ptr<const CKStaticBuffers>> staticBuffers;

    Matrix view;
    Matrix farProjection;
    Matrix mainProjection;
    Matrix nearProjection;
    std::array<Vec4, 6> frustumPlanes{}; // positive inside

    platform::Lighting lighting;
    std::array<unsigned, platform::kLightCount> lightLoans{};

    std::vector<const CKMesh*> submissions;
    std::vector<const CKInterfaceElement*> interfaceQueue;
};

inline CKGraphics renderer;
