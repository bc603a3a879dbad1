/*
 * Gathers what a frame shows and draws it. Objects are culled as a whole by their bounding box,
 * then their parts are listed one by one as bare pointers; `RenderFrame` sorts these into queues,
 * draws the layers from far to near, and adds post effects and interface. Both lists are emptied
 * after each frame, so everything must be submitted again for the next.
 */
#include "Korvel/core/KSettings.h"
#include "Korvel/render/KGraphicsOutput.h"
#include "Korvel/render/KInterfaceElement.h"
#include "Korvel/render/KOverlays.h"
#include "Korvel/scene/KGameObject.h"

void CKGraphics::SubmitGameObject(const CKGameObject& object)
{
    if (!object.active)
        return;
    // The planes come from the last `SetCamera`, so an object submitted before the camera is set
    // is tested against the previous view.
    if (!object.noCull && !IsBoxInFrustum(object.boundingBox.min, object.boundingBox.max))
        return;
    for (const auto& part : object.Parts())
        SubmitNode(*part);
}

void CKGraphics::SubmitNode(const CKMesh& part)
{
    if (part.visible && part.GetIndexCount() > 0)
        submissions.push_back(&part);
    for (const auto& child : part.children)
        SubmitNode(*child);
}

void CKGraphics::QueueInterfaceQuad(const CKInterfaceElement& element)
{
    if (element.visible && !element.GetIndices().empty())
        interfaceQueue.push_back(&element);
}

void CKGraphics::Withdraw(const CKMesh& part)
{
    // A pointer left in the list would be read by the next `RenderFrame` after the part is gone. A
    // part that was not submitted is simply not found.
    std::erase(submissions, &part);
}

void CKGraphics::Withdraw(const CKInterfaceElement& element)
{
    std::erase(interfaceQueue, &element);
}

void CKGraphics::SetMotionBlurColor(uint8_t red, uint8_t green, uint8_t blue)
{
    // The alpha given here has no effect on the blur, since `DrawMotionBlur` replaces it with one
    // made from the blur amount.
    motionBlurColor = MakeArgb(255, red, green, blue);
}

void CKGraphics::RenderFrame()
{
    EaseZoom();
    if (CanDraw()) {
        platform::GraphicsDevice& device = output->device;
        output->queues.Fill(submissions);
        device.BeginFrame();
        DrawScene();
        device.EndMultisampling();
        // Bloom comes before the interface and so affects the scene alone, while sharpening takes
        // in the interface as well.
        if (output->bloomPass)
            output->bloomPass->Apply(device);
        output->interfacePass.Draw(interfaceQueue);
        if (output->sharpenPass)
            output->sharpenPass->Apply(device);
        device.Present();
    }
    // This also happens when nothing could be drawn, or the lists would grow for as long as the
    // device is lost.
    submissions.clear();
    interfaceQueue.clear();
}

void CKGraphics::DrawScene()
{
    platform::GraphicsDevice& device = output->device;
    const auto filter = settings.anisotropy < 2 ? platform::Filter::Trilinear : platform::Filter::Anisotropic;
    const auto drawLayer = [&](int layer, const Matrix& projection) {
        device.SetCamera(view.Columns(), projection.Columns());
        output->queues.DrawLayer(layer, filter);
    };

    device.SetLighting(lighting);
    drawLayer(kFarLayer, farProjection);
    // The far layer has clipping planes of its own, so its depths mean nothing to the main layer.
    // The near layer needs no such clear, as it shares the main layer's planes.
    device.ClearDepth();
    drawLayer(kMainLayer, mainProjection);
    // Drawn before the near layer, so that the cockpit is neither warped nor blurred.
    DrawOverlays();
    drawLayer(kNearLayer, nearProjection);
}

void CKGraphics::DrawOverlays()
{
    const Vec2 screenSize = output->options.size;
    // At a zoom of 300 the strength is 2 * (1.5 - 1) = 1, and the ten layers of the grid spread by
    // 1 to 10 pixels. Once the target is back at `kNoZoom` the warp stops at once, even while the
    // zoom still eases.
    if (settings.radial && targetZoom > kNoZoom)
        DrawWarpGrid(output->device, screenSize, 2.0f * (zoom / kNoZoom - 1.0f));
    if (settings.motionBlur > 0.0f)
        DrawMotionBlur(output->device, screenSize, settings.motionBlur, motionBlurColor);
}
