/*
 * Merges runs of neighbouring interface elements into shared vertex and index lists and draws each
 * run with one effect and texture. `Draw` checks the room, `AddToBatch` appends or starts a new
 * run, and `FlushBatch` draws and empties the lists. Only neighbours are merged, which preserves
 * the drawing order.
 */
#include "Korvel/render/KInterfacePass.h"

#include "Korvel/render/KEffectManager.h"
#include "Korvel/render/KInterfaceElement.h"

namespace {

constexpr platform::RenderState kInterface{.blend = platform::kAdditive};

bool LookAlike(const CKInterfaceElement& a, const CKInterfaceElement& b)
{
    return a.effectName == b.effectName && a.texture.Name() == b.texture.Name();
}

} // namespace

CKInterfacePass::CKInterfacePass(platform::GraphicsDevice& device, CKTextureManager& textures,
                                 CKEffectManager& effects)
    : device(device), textures(textures), effects(effects)
{
}

void CKInterfacePass::Draw(std::span<const CKInterfaceElement* const> elements)
{
    size_t vertexRoom = kMaxVertices;
    size_t indexRoom = kMaxIndices;
    for (const CKInterfaceElement* element : elements) {
        const size_t vertexCount = element->GetWorkVertices().size();
        const size_t indexCount = element->GetIndices().size();
        // Room is counted over the whole frame, not per batch. With 100 vertices left, an element
        // of 120 is skipped but a following one of 80 still gets in.
        if (vertexCount == 0 || vertexCount > vertexRoom || indexCount > indexRoom)
            continue;
        vertexRoom -= vertexCount;
        indexRoom -= indexCount;
        AddToBatch(*element);
    }
    FlushBatch();
}

void CKInterfacePass::AddToBatch(const CKInterfaceElement& element)
{
    if (!batchLeader || !LookAlike(*batchLeader, element)) {
        // The old batch must go out before the leader changes, because `FlushBatch` takes effect
        // and texture from the leader.
        FlushBatch();
        batchLeader = &element;
    }
    // Indices are shifted by the vertices already in the batch, so they must be added before the
    // element's own vertices. For a second quad, 0, 2, 1 becomes 4, 6, 5.
    for (const VertexIndex index : element.GetIndices())
        indices.push_back(static_cast<VertexIndex>(vertices.size() + index));
    const std::span<const ScreenVertex> added = element.GetWorkVertices();
    vertices.insert(vertices.end(), added.begin(), added.end());
}

void CKInterfacePass::FlushBatch()
{
    // There is no leader when nothing was added. If the effect cannot be had, the batch is dropped
    // undrawn but still cleared below.
    if (const platform::Effect* effect = batchLeader ? effects.GetEffect(batchLeader->effectName) : nullptr) {
        platform::Textures bound{};
        if (!effect->stageUnits.empty())
            bound[effect->stageUnits[0]] =
                textures.Resolve(batchLeader->texture, CKTextureManager::Use::Interface);
        device.SetTextures(bound);
        for (const platform::EffectPass& pass : effect->passes) {
            device.SetState(pass.AppliedTo(kInterface));
            device.Draw(vertices, indices);
        }
    }
    // The leader belongs to the caller and may die after the frame, so the pointer is not kept.
    batchLeader = nullptr;
    vertices.clear();
    indices.clear();
}
