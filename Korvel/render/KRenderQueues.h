#pragma once

#include "Korvel/core/KMath.h"
#include "platform/GraphicsDevice.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CKEffectManager;
class CKMesh;
class CKStaticBuffers;
class CKTextureManager;

// The parts of one frame, in the order in which they are drawn. Each layer has an opaque queue and then a
// translucent one. Within a queue parts go by the name of their effect, then by their first texture, then as
// they were submitted: the device changes state seldom, and nothing depends on an address. Neighbours
// that lay out their own vertices, such as the hundreds of shots and puffs of a battle, are drawn as one.
class CKRenderQueues {
public:
    CKRenderQueues(platform::GraphicsDevice& device, CKTextureManager& textures, CKEffectManager& effects);

    // Replaces what is queued. Parts whose effect cannot be loaded are left out, and so are those that name
    // vertices they do not have.
    void Fill(std::span<const CKMesh* const> parts);

    // With the camera and lights that the device has.
    void DrawLayer(int layer, platform::Filter filter);

    // Frees the device's copies of static geometry. What is drawn again is copied again.
    void ReleaseGeometry() { geometry.clear(); }

private:
    static constexpr int kLayerCount = 3;

    struct Entry {
        const CKMesh* part;
        const platform::Effect* effect;
        const platform::Texture* texture;
        size_t turn; // among the submissions
    };

    struct Layer {
        std::vector<Entry> opaque;
        std::vector<Entry> translucent;
    };

    // The vertices of consecutive parts with the same textures and placement.
    struct Batch {
        platform::Textures textures{};
        Matrix world;
        std::vector<MeshVertex> vertices;
        std::vector<VertexIndex> indices;
    };

    static void Sort(std::vector<Entry>& queue);
    void DrawQueue(std::span<const Entry> queue, const platform::RenderState& state);
    void DrawPart(const Entry& entry);
    void AddToBatch(const CKMesh& part, const platform::Textures& bound);
    void FlushBatch();
    const platform::Texture* StageTexture(const CKMesh& part, size_t stage);
    const platform::Geometry& OnDevice(const CKStaticBuffers& buffers);

    platform::GraphicsDevice& device;
    CKTextureManager& textures;
    CKEffectManager& effects;
    std::array<Layer, kLayerCount> layers;
    Batch batch;
    std::vector<std::shared_ptr<const platform::Geometry>> geometry;
};
