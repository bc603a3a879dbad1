#pragma once

#include "platform/GraphicsDevice.h"

#include <span>
#include <vector>

class CKEffectManager;
class CKInterfaceElement;
class CKTextureManager;

// Draws a frame's interface elements over the scene, in the order given. Neighbours with the same effect and
// texture are drawn as one batch.
class CKInterfacePass {
public:
    // What one frame can hold. An element that does not fit any more is left out.
    static constexpr size_t kMaxVertices = 32768;
    static constexpr size_t kMaxIndices = 131072;

    CKInterfacePass(platform::GraphicsDevice& device, CKTextureManager& textures, CKEffectManager& effects);

    void Draw(std::span<const CKInterfaceElement* const> elements);

private:
    void AddToBatch(const CKInterfaceElement& element);
    void FlushBatch();

    platform::GraphicsDevice& device;
    CKTextureManager& textures;
    CKEffectManager& effects;

    const CKInterfaceElement* batchLeader = nullptr; // names the effect and texture
    std::vector<ScreenVertex> vertices;
    std::vector<VertexIndex> indices;
};
