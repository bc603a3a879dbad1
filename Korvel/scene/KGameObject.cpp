/*
 * Holds the parts of a scene object, places them and finds objects by id. Parts enter through
 * `Adopt`, which settles name and owner but not placement. A change of transform rebuilds the
 * world matrix, hands it to the parts and then gathers their boxes into the object's own. Each
 * object enters itself in a shared census on construction and leaves it on destruction, which is
 * what lets `Find` answer null for a dead one.
 */
#include "Korvel/scene/KGameObject.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/render/KGraphics.h"

#include <unordered_map>

namespace {

struct Census {
    std::unordered_map<ObjectId, CKGameObject*> living;
    int born = 0;
};

// Never destroyed, since objects may die as late as the program's other statics.
Census& TheCensus()
{
    static Census& census = *new Census;
    return census;
}

} // namespace

// The counter is raised before use and never lowered, so ids start at 1 and a dead object's id is
// not given to a later one.
CKGameObject::CKGameObject(std::string name) : name(std::move(name)), id(ObjectId{++TheCensus().born})
{
    TheCensus().living.emplace(id, this);
}

CKGameObject::~CKGameObject()
{
    TheCensus().living.erase(id);
}

CKGameObject* CKGameObject::Find(ObjectId id)
{
    const auto& living = TheCensus().living;
    const auto found = living.find(id);
    return found == living.end() ? nullptr : found->second;
}

Status CKGameObject::Update(float dt)
{
    for (const auto& part : parts)
        part->Update(dt);
    renderer.SubmitGameObject(*this);
    return Status::Ok;
}

CKMesh* CKGameObject::FindPart(std::string_view partName) const
{
    for (const auto& part : parts)
        if (part->name == partName)
            return part.get();
    return nullptr;
}

CKMesh& CKGameObject::Adopt(std::unique_ptr<CKMesh> part)
{
    // One "_" is added per round until the name is free: with "wing" and "wing_" present, another
    // "wing" becomes "wing__".
    while (FindPart(part->name))
        part->name += '_';
    part->SetOwner(this);
    // The parts are held by pointer, so this reference stays good when the vector grows.
    return *parts.emplace_back(std::move(part));
}

CKMesh& CKGameObject::AddPart(std::unique_ptr<CKMesh> part)
{
    CKMesh& added = Adopt(std::move(part));
    added.SetParentMatrix(worldMatrix);
    RecomputeBounds();
    return added;
}

// The source must be another object, since `parts` grows while the source's are being walked.
void CKGameObject::CloneParts(const CKGameObject& source, AnimatedParts animated)
{
    for (const auto& part : source.parts)
        if (animated == AnimatedParts::Keep || !part->vertexEffect)
            Adopt(part->Clone());
    RecomputeBounds();
}

Status CKGameObject::LoadParts(std::string_view fileName, AnimatedParts animated)
{
    const auto source = CKLoader::LoadObject(fileName);
    if (!source)
        return Status::Fail;
    CloneParts(*source, animated);
    return Status::Ok;
}

Status CKGameObject::AddPartFromFile(std::string_view fileName, std::string_view partName,
                                     std::string_view newName)
{
    // Asked before loading, so a taken name costs no file access. It also means that `Adopt` will
    // find the name free and leave it as requested.
    if (FindPart(newName))
        return Status::Fail;
    const auto source = CKLoader::LoadObject(fileName);
    if (!source)
        return Report(Status::Fail);
    const CKMesh* part = source->FindPart(partName);
    if (!part)
        return Status::Fail;

    auto clone = part->Clone();
    clone->name = newName;
    Adopt(std::move(clone));
    RecomputeBounds();
    return Status::Ok;
}

std::unique_ptr<CKGameObject> CKGameObject::Clone() const
{
    // Only the name goes to the constructor: the clone gets an id of its own and starts with the
    // default position, rotation and scale.
    auto clone = std::make_unique<CKGameObject>(name);
    clone->CloneParts(*this);
    return clone;
}

void CKGameObject::UpdateTransform()
{
    if (!dirty)
        return;
    const Matrix turn = Matrix::RotationYawPitchRoll(rotation.y, rotation.x, rotation.z);
    // Each axis of the rotation is multiplied by its own factor, so scaling happens along the
    // object's axes, before it is turned. A scale of (2, 1, 1) doubles its length along its own x,
    // whichever way it faces.
    worldMatrix = {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, Vec4(position, 1.0f)};
    PlaceParts();
    dirty = false;
}

void CKGameObject::SetPosition(const Vec3& point)
{
    position = point;
    dirty = true;
    // This rebuilds from all three values, so a rotation or scale written directly before the call
    // takes effect too.
    UpdateTransform();
}

void CKGameObject::SetRotation(const Vec3& angles)
{
    rotation = angles;
    dirty = true;
    UpdateTransform();
}

void CKGameObject::SetScale(const Vec3& factors)
{
    scale = factors;
    dirty = true;
    UpdateTransform();
}

void CKGameObject::SetWorldMatrix(const Matrix& matrix)
{
    // The matrix lasts until the next rebuild: a later `SetPosition` composes a new one from the
    // stored `rotation` and `scale`.
    worldMatrix = matrix;
    position = matrix.Project(Vec3(0.0f));
    PlaceParts();
}

void CKGameObject::PlaceParts()
{
    for (const auto& part : parts)
        part->SetParentMatrix(worldMatrix);
    // Comes after the placing, because it reads the parts' boxes in the world.
    RecomputeBounds();
}

void CKGameObject::SetPartsLocalMatrix(const Matrix& matrix)
{
    for (const auto& part : parts)
        part->SetLocalMatrix(matrix);
}

void CKGameObject::RecomputeBounds()
{
    if (parts.empty())
        return;
    // Starts from the first part and not from the old box, which could then only grow. Without
    // parts the old box is kept.
    boundingBox = parts.front()->boundingBox;
    for (const auto& part : parts)
        boundingBox.Merge(part->boundingBox);
}

std::optional<RayHit> CKGameObject::RayTestParts(const Ray& ray) const
{
    for (const auto& part : parts)
        if (part->visible && part->collidable)
            if (const auto hit = part->RayTest(ray))
                return hit;
    return std::nullopt;
}
