/*
 * Keeps a tree of drawable parts placed and bounded, tests rays against it and hands out its
 * triangles. Matrices travel down the tree: a new local or parent matrix is combined in `Place`
 * and passed on to the children. Bounds travel back up: a part's box in the world covers its
 * collision boxes and its children's bounds, so children must be settled before their parent, and
 * the owner comes last. Ray tests rely on those bounds to reject a whole subtree at once.
 * Triangles come from a shape that parts share or from a work list filled on demand.
 */
#include "Korvel/scene/KMesh.h"

#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"

namespace {

// The same ray in the space that `matrix` takes into the world; its t means what it did. A matrix that
// flattens space gives a ray that hits nothing.
Ray IntoLocalSpace(const Ray& ray, const Matrix& matrix)
{
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // Cross(y, z) is at right angles to y and z, so a dot product with it, divided by the volume,
    // leaves just the x coordinate. Under a scaling by 2, acrossX is (4, 0, 0) and the volume 8,
    // so (6, 0, 0) becomes 24 / 8 = 3 along x.
    const Vec3 acrossX = Cross(y, z), acrossY = Cross(z, x), acrossZ = Cross(x, y);
    const float volume = Dot(x, acrossX);
    if (volume == 0.0f)
        return {ray.origin, ray.direction, 0.0f};
    const auto toLocal = [&](const Vec3& v) {
        return Vec3(Dot(v, acrossX), Dot(v, acrossY), Dot(v, acrossZ)) / volume;
    };
    // The direction is not normalised again: its changed length is what keeps t the same in both
    // spaces.
    return {toLocal(ray.origin - matrix.Origin()), toLocal(ray.direction), ray.range};
}

} // namespace

CKMesh::CKMesh(std::string name, std::shared_ptr<const MeshShape> shape)
    : name(std::move(name)), shape(std::move(shape))
{
    RecomputePartBounds();
}

CKMesh::~CKMesh()
{
    renderer.Withdraw(*this);
}

void CKMesh::Update(float dt)
{
    if (vertexEffect)
        vertexEffect->Update(dt);
    for (const auto& child : children)
        child->Update(dt);
}

std::unique_ptr<CKMesh> CKMesh::Clone() const
{
    auto clone = std::make_unique<CKMesh>(name, shape ? shape : Snapshot());
    CopyInto(*clone);
    return clone;
}

std::shared_ptr<const MeshShape> CKMesh::Snapshot() const
{
    std::vector<MeshVertex> vertices;
    // Taken before the vertex effect, since the clone gets that effect too and would otherwise
    // apply it twice. The snapshot carries no collision boxes, which leaves the clone on the
    // `ownBox` copied to it.
    BuildVertices(vertices);
    const auto indices = GetIndices();
    auto snapshot = std::make_shared<MeshShape>();
    snapshot->buffers =
        std::make_shared<CKStaticBuffers>(std::move(vertices), std::vector(indices.begin(), indices.end()));
    return snapshot;
}

void CKMesh::CopyInto(CKMesh& clone) const
{
    clone.name = name;
    clone.visible = visible;
    clone.collidable = collidable;
    clone.translucent = translucent;
    clone.renderLayer = renderLayer;
    clone.effectName = effectName;
    clone.textures = textures;
    clone.localMatrix = localMatrix;
    clone.ownBox = ownBox;
    // Needs `ownBox` in place, and comes before the children, whose bounds `AddChild` merges in
    // afterwards.
    clone.PlaceCollisionBoxes(boxMatrix);
    if (vertexEffect)
        clone.vertexEffect = vertexEffect->Clone();
    for (const auto& child : children)
        clone.AddChild(child->Clone());
}

void CKMesh::SetParentMatrix(const Matrix& matrix)
{
    parentMatrix = matrix;
    Place();
}

void CKMesh::SetLocalMatrix(const Matrix& matrix)
{
    localMatrix = matrix;
    Place();
    RecomputeOwnerBounds();
}

void CKMesh::Place()
{
    const Matrix placement = localMatrix * parentMatrix;
    if (shape) // parts without one make their vertices in world coordinates
        worldMatrix = placement;
    // Before the part's own boxes, as `RecomputePartBounds` takes the children's bounds as it
    // finds them.
    for (const auto& child : children)
        child->SetParentMatrix(placement);
    PlaceCollisionBoxes(placement);
}

std::span<const CKBoundingBox> CKMesh::CollisionBoxes() const
{
    if (shape && !shape->collisionBoxes.empty())
        return shape->collisionBoxes;
    return {&ownBox, 1};
}

void CKMesh::SetCollisionBox(const CKBoundingBox& box)
{
    ownBox = box;
    PlaceCollisionBoxes(Matrix());
}

void CKMesh::ReshapeCollisionBox(const CKBoundingBox& box)
{
    ownBox = box;
    RecomputePartBounds();
}

void CKMesh::PlaceCollisionBoxes(const Matrix& matrix)
{
    boxMatrix = matrix;
    RecomputePartBounds();
}

// Starts afresh from the first box, so the bounds can shrink as well as grow.
void CKMesh::RecomputePartBounds()
{
    const auto boxes = CollisionBoxes();
    boundingBox = boxes.front().Transformed(boxMatrix);
    for (const CKBoundingBox& box : boxes.subspan(1))
        boundingBox.Merge(box.Transformed(boxMatrix));
    for (const auto& child : children)
        boundingBox.Merge(child->boundingBox);
}

void CKMesh::RecomputeOwnerBounds()
{
    // Nearest ancestor first, because the next one up reads its result.
    for (CKMesh* above = parent; above; above = above->parent)
        above->RecomputePartBounds();
    if (owner)
        owner->RecomputeBounds();
}

std::optional<RayHit> CKMesh::RayTest(const Ray& ray) const
{
    if (!boundingBox.MayTouch(ray))
        return std::nullopt;
    if (const auto hit = RayTestBoxes(ray))
        return hit;
    for (const auto& child : children)
        if (child->visible && child->collidable)
            if (const auto hit = child->RayTest(ray))
                return hit;
    return std::nullopt;
}

// A distance found in local space holds in the world too. Under a scaling by 2, a ray from the
// origin along (0, 0, 1) has the local direction (0, 0, 0.5) and meets a face at local z = 3 at t
// = 6, which is where the face stands in the world.
std::optional<RayHit> CKMesh::RayTestBoxes(const Ray& ray) const
{
    const Ray localRay = IntoLocalSpace(ray, boxMatrix);
    for (const CKBoundingBox& box : CollisionBoxes())
        if (const auto hit = box.RayTest(localRay))
            return RayHit{ray.origin + hit->distance * ray.direction, hit->distance};
    return std::nullopt;
}

void CKMesh::SetTextureName(std::string_view fileName, int stage)
{
    if (stage >= 0 && stage < std::ssize(textures))
        textures[stage] = CKTextureSlot(fileName);
    else
        textures.emplace_back(fileName);
}

void CKMesh::SetRenderLayer(int layer)
{
    renderLayer = layer;
    if (owner)
        owner->noCull = layer == kNearLayer;
}

CKMesh& CKMesh::AddChild(std::unique_ptr<CKMesh> child)
{
    child->parent = this;
    child->SetOwner(owner);
    // A new child can only enlarge the bounds, so merging is enough. The owner's bounds are not
    // touched here.
    for (CKMesh* above = this; above; above = above->parent)
        above->boundingBox.Merge(child->boundingBox);
    return *children.emplace_back(std::move(child));
}

void CKMesh::SetOwner(CKGameObject* object)
{
    owner = object;
    for (const auto& child : children)
        child->SetOwner(object);
}

std::span<const MeshVertex> CKMesh::GetVertices() const
{
    if (const CKStaticBuffers* buffers = GetStaticBuffers())
        return buffers->vertices;
    // A shape's vertices are copied here as well, so that an effect alters this part's list and
    // not the shared one. The span returned holds until the next call refills the list.
    workVertices.clear();
    BuildVertices(workVertices);
    if (vertexEffect && PlaysVertexEffect())
        vertexEffect->ApplyToMeshVertices(workVertices, workVertices);
    return workVertices;
}

std::span<const VertexIndex> CKMesh::GetIndices() const
{
    return shape ? std::span(shape->buffers->indices) : std::span<const VertexIndex>();
}

void CKMesh::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    if (shape)
        vertices.insert(vertices.end(), shape->buffers->vertices.begin(), shape->buffers->vertices.end());
}

void SetPartTransform(CKMesh& part, const Vec3& scale, float angleX, const Vec3& offset, const Matrix& parent)
{
    // The origin is set after scaling, so `offset` is not scaled: with scale 2 and offset 5 along
    // x, a vertex at x = 1 lands at 7, not 12, before `parent` applies.
    part.SetLocalMatrix((Matrix::RotationX(angleX) * Matrix::Scaling(scale)).WithOrigin(offset) * parent);
}
