#pragma once

#include "Korvel/render/KTextureManager.h"
#include "Korvel/scene/KBoundingBox.h"
#include "Korvel/scene/KVertexEffect.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CKGameObject;
class CKStaticBuffers;

// The values of `CKMesh::renderLayer`. A part in any other layer is not drawn.
constexpr int kMainLayer = 0;
constexpr int kFarLayer = 1;
constexpr int kNearLayer = 2;

// What all the parts made from one node of a mesh file have in common.
struct MeshShape {
    std::shared_ptr<const CKStaticBuffers> buffers;
    std::vector<CKBoundingBox> collisionBoxes;
};

// One drawable part of a game object: triangles, the textures and effect they are drawn with, a placement,
// collision boxes and child parts. A plain part shares its triangles and boxes with every other part from the
// same file. The derived kinds (sprite, beam, emitter, trail, cloud) lay out their own, in world coordinates.
//
// `Update` only advances time. Vertices that change are worked out when the renderer asks for them, so a part
// that is hidden or out of view pays nothing for its looks.
class CKMesh {
public:
    explicit CKMesh(std::string name, std::shared_ptr<const MeshShape> shape = nullptr);
    CKMesh(const CKMesh&) = delete;
    CKMesh& operator=(const CKMesh&) = delete;
    virtual ~CKMesh();

    // Advances the vertex effect and the children.
    virtual void Update(float dt);

    // A copy with the children, no owner and a vertex effect that starts afresh. An emitter, a trail or a
    // cloud gives a plain part, frozen as it looks now.
    virtual std::unique_ptr<CKMesh> Clone() const;

    // Placement: the world matrix is the local matrix, then the parent's. Children and boxes follow, and
    // `SetLocalMatrix` brings the owner's bounds up to date too.
    virtual void SetParentMatrix(const Matrix& matrix);
    virtual void SetLocalMatrix(const Matrix& matrix);
    const Matrix& GetLocalMatrix() const { return localMatrix; }

    // The first of its boxes that the ray enters, else the first such box of a visible and collidable child.
    // That need not be the nearest. The part's own two flags are the caller's to test.
    std::optional<RayHit> RayTest(const Ray& ray) const;

    // In the world, around the collision boxes and the children.
    const CKBoundingBox& GetBoundingBox() const { return boundingBox; }

    // There is always at least one. The box given is the one around it as it now stands in the world.
    int GetCollisionBoxCount() const { return static_cast<int>(CollisionBoxes().size()); }
    CKBoundingBox GetCollisionBox(int index) const { return CollisionBoxes()[index].Transformed(boxMatrix); }

    // A stage beyond the last becomes the next one, so there are no gaps.
    void SetTextureName(std::string_view fileName, int stage = 0);

    // The near layer exempts the owner from culling; any other layer ends that exemption.
    void SetRenderLayer(int layer);

    void SetVertexEffect(std::unique_ptr<CKVertexEffect> effect) { vertexEffect = std::move(effect); }

    // The vertex effect, or null unless there is one of this kind.
    template <typename Effect = CKVertexEffect>
    Effect* GetVertexEffect() const
    {
        return dynamic_cast<Effect*>(vertexEffect.get());
    }

    CKMesh& AddChild(std::unique_ptr<CKMesh> child);
    CKGameObject* GetOwner() const { return owner; }

    // For the renderer. A part with static buffers is drawn from them; any other from `GetVertices`, which
    // lays the vertices out anew for the present camera at every call.
    const CKStaticBuffers* GetStaticBuffers() const
    {
        return shape && !vertexEffect ? shape->buffers.get() : nullptr;
    }
    std::span<const MeshVertex> GetVertices() const;
    virtual std::span<const VertexIndex> GetIndices() const;
    int GetIndexCount() const { return static_cast<int>(GetIndices().size()); }

    std::string name;
    bool visible = true;      // a hidden part's children are still drawn, but rays pass through them too
    bool collidable = true;   // likewise covers the children
    bool translucent = false; // added to the picture after the opaque parts of its layer
    int renderLayer = kMainLayer;
    std::string effectName;
    std::vector<CKTextureSlot> textures; // one for each stage
    Matrix worldMatrix;                  // stays the identity where the vertices are in world coordinates
    std::vector<std::unique_ptr<CKMesh>> children;

protected:
    // Fills an empty list with the vertices as they are before the vertex effect.
    virtual void BuildVertices(std::vector<MeshVertex>& vertices) const;

    // Emitters and trails colour their own vertices and leave a vertex effect unused (a clone of theirs,
    // being a plain part, plays it).
    virtual bool PlaysVertexEffect() const { return true; }

    // Gives a clone this part's name, looks, local matrix, boxes and children.
    void CopyInto(CKMesh& clone) const;

    // For parts without a shape, which have a single collision box: replaces it by one given in the world.
    void SetCollisionBox(const CKBoundingBox& box);
    // Likewise, but the box is given in the part's own space and keeps its place.
    void ReshapeCollisionBox(const CKBoundingBox& box);
    void PlaceCollisionBoxes(const Matrix& matrix);
    void RecomputeOwnerBounds();

    Matrix localMatrix;
    Matrix parentMatrix;

private:
    friend class CKGameObject;

    std::shared_ptr<const MeshShape> Snapshot() const;
    std::span<const CKBoundingBox> CollisionBoxes() const;
    std::optional<RayHit> RayTestBoxes(const Ray& ray) const;
    void SetOwner(CKGameObject* object);
    void Place();
    void RecomputePartBounds();

    CKGameObject* owner = nullptr;
    CKMesh* parent = nullptr;
    std::unique_ptr<CKVertexEffect> vertexEffect;
    std::shared_ptr<const MeshShape> shape;
    CKBoundingBox boundingBox;
    CKBoundingBox ownBox; // the collision box, unless the shape has some
    Matrix boxMatrix;     // takes the collision boxes into the world
    mutable std::vector<MeshVertex> workVertices;
};

// The part's local matrix becomes: turn about x, scale, move by `offset`, then `parent`. Ships place their
// flames and flares with it.
void SetPartTransform(CKMesh& part, const Vec3& scale, float angleX, const Vec3& offset,
                      const Matrix& parent);
