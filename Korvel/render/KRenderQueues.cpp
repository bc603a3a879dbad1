/*
 * Sorts a frame's mesh parts into queues and draws them with few device calls. `Fill` files and
 * sorts them once; `DrawLayer` then walks the queues in runs that share an effect. Parts with
 * static buffers are drawn singly, while the others gather in `batch` until a flush. The queues
 * hold plain pointers, so the parts and effects must live until the last `DrawLayer` after a
 * `Fill`.
 */
#include "Korvel/render/KRenderQueues.h"

#include "Korvel/render/KEffectManager.h"
#include "Korvel/render/KStaticBuffers.h"
#include "Korvel/scene/KMesh.h"

#include <algorithm>

using platform::Combine;
using platform::RenderState;

namespace {

// A part with more is a batch of its own.
constexpr size_t kBatchVertices = 4096;

constexpr RenderState kOpaque{
    .depthTest = true,
    .depthWrite = true,
    .cull = platform::Cull::Back,
    .lighting = true,
    .alpha = Combine::Vertex,
};

constexpr RenderState kTranslucent{
    .blend = platform::kAdditive,
    .depthTest = true,
    .color = Combine::Texture,
    .alpha = Combine::Texture,
};

RenderState Filtered(RenderState state, platform::Filter filter)
{
    state.filter = filter;
    return state;
}

} // namespace

CKRenderQueues::CKRenderQueues(platform::GraphicsDevice& device, CKTextureManager& textures,
                               CKEffectManager& effects)
    : device(device), textures(textures), effects(effects)
{
}

void CKRenderQueues::Fill(std::span<const CKMesh* const> parts)
{
    for (Layer& layer : layers) {
        layer.opaque.clear();
        layer.translucent.clear();
    }

    std::string_view effectName; // neighbours mostly share theirs
    const platform::Effect* effect = nullptr;
    for (const CKMesh* part : parts) {
        if (part->renderLayer < 0 || part->renderLayer >= kLayerCount)
            continue;
        // The lookup is repeated only when the name changes. If it gave null, the neighbours of
        // the same name are skipped without asking again.
        if (part->effectName != effectName) {
            effectName = part->effectName;
            effect = effects.GetEffect(effectName);
        }
        if (!effect)
            continue;
        Layer& layer = layers[part->renderLayer];
        std::vector<Entry>& queue = part->translucent ? layer.translucent : layer.opaque;
        // The queue's size before the push is the part's turn. The texture stored here serves the
        // sorting only; drawing resolves it anew.
        queue.push_back({part, effect, StageTexture(*part, 0), queue.size()});
    }

    for (Layer& layer : layers) {
        Sort(layer.opaque);
        Sort(layer.translucent);
    }
}

// `turn` settles the ties, so no two entries of a queue compare equal and the order is fixed,
// although this sort is not stable. A part without a texture sorts as serial 0.
void CKRenderQueues::Sort(std::vector<Entry>& queue)
{
    const auto serial = [](const Entry& entry) { return entry.texture ? entry.texture->Serial() : 0; };
    std::ranges::sort(queue, [&](const Entry& a, const Entry& b) {
        if (a.effect != b.effect)
            return a.part->effectName < b.part->effectName;
        return a.texture != b.texture ? serial(a) < serial(b) : a.turn < b.turn;
    });
}

void CKRenderQueues::DrawLayer(int layer, platform::Filter filter)
{
    // Opaque parts go first and write their depth, so that the translucent ones, which test it,
    // are hidden where they lie behind.
    DrawQueue(layers[layer].opaque, Filtered(kOpaque, filter));
    DrawQueue(layers[layer].translucent, Filtered(kTranslucent, filter));
    device.Dispatch();
}

void CKRenderQueues::DrawQueue(std::span<const Entry> queue, const RenderState& state)
{
    for (auto first = queue.begin(); first != queue.end();) {
        const platform::Effect* effect = first->effect;
        const auto last =
            std::find_if(first, queue.end(), [&](const Entry& entry) { return entry.effect != effect; });
        // The whole run is drawn once for each pass, so the state is set once per pass and not per
        // part. The flush has to come before the next `SetState`, or the vertices still waiting
        // would be drawn with the wrong pass.
        for (const platform::EffectPass& pass : effect->passes) {
            device.SetState(pass.AppliedTo(state));
            std::for_each(first, last, [this](const Entry& entry) { DrawPart(entry); });
            FlushBatch();
        }
        first = last;
    }
}

void CKRenderQueues::DrawPart(const Entry& entry)
{
    const CKMesh& part = *entry.part;
    platform::Textures bound{};
    // The effect says which unit each stage goes to: with `stageUnits` 2, 0 the part's first
    // texture is bound to unit 2 and its second to unit 0. Units it does not name stay null.
    for (size_t stage = 0; const int unit : entry.effect->stageUnits)
        bound[unit] = StageTexture(part, stage++);

    if (const CKStaticBuffers* buffers = part.GetStaticBuffers()) {
        // The waiting parts come earlier in the queue, so they are drawn before this one.
        FlushBatch();
        device.SetTextures(bound);
        device.SetWorld(part.worldMatrix.Columns());
        device.Draw(OnDevice(*buffers));
    } else {
        AddToBatch(part, bound);
    }
}

void CKRenderQueues::AddToBatch(const CKMesh& part, const platform::Textures& bound)
{
    // A part that names a vertex it lacks would draw with its neighbours' vertices, or read past the end.
    const std::span<const MeshVertex> vertices = part.GetVertices();
    const std::span<const VertexIndex> indices = part.GetIndices();
    if (std::ranges::any_of(indices, [&](VertexIndex index) { return index >= vertices.size(); }))
        return;
    // With 4094 vertices waiting, a quad's four would make 4098, over the limit of 4096, so the
    // batch is drawn first and the quad starts a new one.
    if (bound != batch.textures || part.worldMatrix.Columns() != batch.world.Columns() ||
        batch.vertices.size() + vertices.size() > kBatchVertices) {
        FlushBatch();
        batch.textures = bound;
        batch.world = part.worldMatrix;
    }
    // Indices count from the start of the batch: with 8 vertices waiting, 0, 1, 2 become 8, 9, 10.
    // This must precede the insertion, which changes the size they are shifted by.
    for (const VertexIndex index : indices)
        batch.indices.push_back(static_cast<VertexIndex>(batch.vertices.size() + index));
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

void CKRenderQueues::FlushBatch()
{
    if (batch.vertices.empty())
        return;
    device.SetTextures(batch.textures);
    device.SetWorld(batch.world.Columns());
    device.Draw(batch.vertices, batch.indices);
    batch.vertices.clear();
    batch.indices.clear();
}

const platform::Texture* CKRenderQueues::StageTexture(const CKMesh& part, size_t stage)
{
    return stage < part.textures.size() ? textures.Resolve(part.textures[stage], CKTextureManager::Use::Scene)
                                        : nullptr;
}

// Makes the device's copy at the first draw, and again after `ReleaseGeometry` has let it expire.
// The reference outlasts the temporary from `lock` because `geometry` shares ownership; growth of
// that vector moves the pointers, not what they point to.
const platform::Geometry& CKRenderQueues::OnDevice(const CKStaticBuffers& buffers)
{
    if (buffers.onDevice.expired())
        buffers.onDevice =
            geometry.emplace_back(std::make_shared<platform::Geometry>(buffers.vertices, buffers.indices));
    return *buffers.onDevice.lock();
}
