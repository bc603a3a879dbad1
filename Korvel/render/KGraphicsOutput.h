#pragma once

#include "Korvel/render/KGraphics.h"
#include "Korvel/render/KInterfacePass.h"
#include "Korvel/render/KPostEffect.h"
#include "Korvel/render/KRenderQueues.h"

// The half of the renderer that exists only between `Init` and `Shutdown`. Only its own files include this.
struct CKGraphics::Output {
    Output(platform::Window& window, CKTextureManager& textures, CKEffectManager& effects)
        : device(window), queues(device, textures, effects), interfacePass(device, textures, effects)
    {
    }

    platform::GraphicsDevice device;
    platform::GraphicsDevice::Options options;
    CKRenderQueues queues;
    CKInterfacePass interfacePass;
    std::optional<CKPostEffect> bloomPass;
    std::optional<CKPostEffect> sharpenPass;
};
