/*
 * Brings the renderer's device half up and down and keeps the cache of static geometry. `Init`
 * creates the output, gives its device to the texture and effect managers, builds the render
 * targets and shows the loading picture. `ResetDevice` goes through the same `CreateRenderTargets`
 * to pick up changed settings. `Shutdown` undoes it all in an order that lets the caches go while
 * the device still exists, and also serves as the cleanup of a failed `Init`.
 */
#include "Korvel/render/KGraphics.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/render/KGraphicsOutput.h"
#include "Korvel/render/KInterfaceElement.h"

#include <algorithm>

using platform::GraphicsDevice;

namespace {

// Only the full screen is antialiased.
std::optional<int> ChooseAntialiasing(int levels)
{
    if (!settings.fullScreen)
        return std::nullopt;
    if (levels == 0) {
        Log("no FSAA supported\n");
        return std::nullopt;
    }
    Log("FSAA supported, {} levels of quality\n", levels);
    if (!settings.fsaa)
        return std::nullopt;
    // With 4 levels a quality of 2 is taken as it is, while -1 or 4 falls back to 3, the highest.
    return settings.quality >= 0 && settings.quality < levels ? settings.quality : levels - 1;
}

// The loading picture is square, and a screen shows as much of it as a layout would: the top three quarters.
ScreenQuad LoadingQuad()
{
    constexpr Vec2 kLayoutSize{1024.0f, 768.0f};
    Vec2 size(settings.screenWidth, settings.screenHeight);
    Vec2 textureSize(size.x);
    // Up to 1024 pixels wide, the quad fills the screen: at 800 x 600 the texture counts as 800 x
    // 800 and v ends at 600 / 800 = 0.75. On a wider screen the quad is the scaled layout instead:
    // with both scales at 1.25 it is 1280 x 960 of a 1280 x 1280 texture, again 0.75.
    if (size.x > kLayoutSize.x) {
        const Vec2 scale(settings.interfaceScaleX, settings.interfaceScaleY);
        size = scale * kLayoutSize;
        textureSize = scale * kLayoutSize.x;
    }
    return MakeScreenQuad(Vec2(0.0f), size, Vec2(0.0f), size / textureSize);
}

} // namespace

CKGraphics::CKGraphics() = default;

CKGraphics::~CKGraphics() = default;

Status CKGraphics::Init(platform::Window& window)
{
    if (output)
        Shutdown();
    output = std::make_unique<Output>(window, textureManager, effectManager);
    // This must come before `CreateRenderTargets`: the post effects are made with `effectManager`,
    // which gives null while it has no device.
    textureManager.SetDevice(&output->device);
    effectManager.SetDevice(&output->device);
    output->options.size = {settings.screenWidth, settings.screenHeight};
    output->options.antialiasingLevel = ChooseAntialiasing(GraphicsDevice::Probe().antialiasingLevels);

    if (Failed(CreateRenderTargets())) {
        Shutdown();
        return Status::Fail;
    }
    DrawLoadingScreen();
    return Status::Ok;
}

Status CKGraphics::CreateRenderTargets()
{
    // Both passes go before the reset, so a failed reset or a setting now switched off leaves none
    // behind.
    output->bloomPass.reset();
    output->sharpenPass.reset();
    const GraphicsDevice::Capabilities capabilities = GraphicsDevice::Probe();
    // The capped value is written back to the settings, because `DrawScene` chooses its texture
    // filter from there.
    settings.anisotropy = std::min(settings.anisotropy, capabilities.maxAnisotropy);
    output->options.anisotropy = settings.anisotropy;
    if (!output->device.Reset(output->options))
        return Report(Status::Fail);

    // Both passes are effects with shaders of their own.
    if (capabilities.shaders && settings.bloom)
        output->bloomPass = CKPostEffect::Bloom(effectManager, output->options.size);
    if (capabilities.shaders && settings.sharpen)
        output->sharpenPass = CKPostEffect::Sharpen(effectManager, output->options.size);
    return Status::Ok;
}

void CKGraphics::ResetDevice()
{
    if (output && !Failed(CreateRenderTargets()))
        DisablePointLights();
}

void CKGraphics::Shutdown()
{
    if (output)
        Log("exiting CKGraphics...\n");
    effectManager.SetDevice(nullptr);
    textureManager.SetDevice(nullptr);
    // This needs `output` to reach the render queues, so it has to run before the reset below.
    ReleaseStaticBuffers();
    output.reset();

    submissions.clear();
    interfaceQueue.clear();
    // Clearing `lighting` alone would put the lights out too, but would not raise the loan
    // counters. Those are never set back here, so a borrower from before the shutdown can tell
    // that its light is gone.
    DisablePointLights();
    lighting = {};
    mainLightArgb = 0;
    motionBlurColor = kWhite;
    zoom = targetZoom = kNoZoom;
    eye = lookAt = up = viewDirection = Vec3(0.0f);
    cameraMatrix = view = inverseView = viewProjection = Matrix();
    frustumPlanes = {};
}

GraphicsDevice* CKGraphics::Device()
{
    return output ? &output->device : nullptr;
}

bool CKGraphics::CanDraw() const
{
    return output && !output->device.IsLost();
}

void CKGraphics::DrawLoadingScreen()
{
    zoom = targetZoom = kNoZoom;
    if (!CanDraw())
        return;
    GraphicsDevice& device = output->device;
    device.BeginFrame();
    if (const platform::Texture* picture =
            textureManager.GetTexture("init.tga", CKTextureManager::Use::Interface)) {
        device.SetState({.address = platform::Address::Clamp});
        device.SetTextures({picture});
        device.Draw(LoadingQuad(), kQuadIndices);
    }
    device.Present();
}

std::shared_ptr<const CKStaticBuffers> CKGraphics::GetStaticBuffers(std::string_view key,
                                                                    std::vector<MeshVertex> vertices,
                                                                    std::vector<VertexIndex> indices)
{
    // The first request creates an empty entry, which is filled in place through the reference. On
    // a later request the vectors passed in are dropped unused.
    std::shared_ptr<const CKStaticBuffers>& record = staticBuffers[ToLower(key)];
    if (!record)
        record = std::make_shared<CKStaticBuffers>(std::move(vertices), std::move(indices));
    return record;
}

void CKGraphics::ReleaseStaticBuffers()
{
    CKLoader::ForgetObjectFiles();
    staticBuffers.clear();
    if (output)
        output->queues.ReleaseGeometry();
}
