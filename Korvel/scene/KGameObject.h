#pragma once

#include "Korvel/core/KLoopEntity.h"
#include "Korvel/core/KObjectId.h"
#include "Korvel/scene/KMesh.h"

// Whether an object that copies parts takes those with a vertex effect too.
enum class AnimatedParts { Keep, Skip };

// A thing in the scene: named parts, placed together by a scale, a rotation and a position, with a box around
// them all. It is drawn in the frames in which it is active and its owner calls `Update`.
//
// `CKLoader::LoadObject` makes one from a description. A class that is itself a game object, as the ships
// are, fills itself with `LoadParts`.
class CKGameObject : public CKLoopEntity {
public:
    explicit CKGameObject(std::string name);
    ~CKGameObject() override;

    // Advances the parts, shown or not, and submits the object for this frame. It does not move anything.
    Status Update(float dt) override;

    virtual void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }

    // The object's name on the bus, and the way back from it: null once the object has been destroyed.
    ObjectId Id() const { return id; }
    static CKGameObject* Find(ObjectId id);

    // A homing rocket sets out for this object (true) or has ended (false).
    void SetLocked(bool on) { lockCount += on ? 1 : -1; }

    // The top-level parts, in the order of their files.
    const std::vector<std::unique_ptr<CKMesh>>& Parts() const { return parts; }

    // The top-level part of exactly this name; null when there is none, or it is of another kind:
    //     CKParticleEmitter* jet = object->FindPart<CKParticleEmitter>("particles");
    CKMesh* FindPart(std::string_view partName) const;
    template <typename Part>
    Part* FindPart(std::string_view partName) const
    {
        return dynamic_cast<Part*>(FindPart(partName));
    }

    // That part's vertex effect; null when the part or an effect of this kind is missing:
    //     CKAnimEffect* blast = object->FindEffect<CKAnimEffect>("sprite0");
    template <typename Effect>
    Effect* FindEffect(std::string_view partName) const
    {
        const CKMesh* part = FindPart(partName);
        return part ? part->GetVertexEffect<Effect>() : nullptr;
    }

    // Places the part at once. While its name is taken, "_" is appended to it.
    CKMesh& AddPart(std::unique_ptr<CKMesh> part);

    // The parts that these three add are placed when the object's transform is next applied.
    void CloneParts(const CKGameObject& source, AnimatedParts animated = AnimatedParts::Keep);
    Status LoadParts(std::string_view fileName, AnimatedParts animated = AnimatedParts::Keep);
    // Fails when `newName` is taken, or the description does not load or has no such part.
    Status AddPartFromFile(std::string_view fileName, std::string_view partName, std::string_view newName);

    // A new object with this one's name and clones of its parts, not yet placed.
    std::unique_ptr<CKGameObject> Clone() const;

    // When `dirty`, rebuilds the world matrix from scale, rotation and position, and places the parts.
    void UpdateTransform();

    // Each stores its value and applies the transform at once.
    void SetPosition(const Vec3& point);
    void SetRotation(const Vec3& angles);
    void SetScale(const Vec3& factors);
    void SetScale(float factor) { SetScale(Vec3(factor)); }

    // Places the parts by this matrix. `position` follows it; `rotation` and `scale` do not.
    void SetWorldMatrix(const Matrix& matrix);
    void SetPartsLocalMatrix(const Matrix& matrix);
    void RecomputeBounds();

    const Vec3& GetPosition() const { return position; }
    const CKBoundingBox& GetBoundingBox() const { return boundingBox; }

    // The first hit among the visible and collidable parts, in their order; it need not be the nearest.
    // `RayTest` finds nothing while the object is not `collidable`; `RayTestParts` does not ask.
    std::optional<RayHit> RayTest(const Ray& ray) const
    {
        return collidable ? RayTestParts(ray) : std::nullopt;
    }
    std::optional<RayHit> RayTestParts(const Ray& ray) const;

    std::string name;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f}; // pitch, yaw and roll in radians
    Vec3 scale{1.0f};
    bool dirty = false; // set it after writing any of the three
    bool active = true;
    bool collidable = true;
    bool noCull = false; // drawn even when its box is out of view
    int lockCount = 0;   // homing rockets on their way here
    Matrix worldMatrix;
    CKBoundingBox boundingBox; // in the world, around all parts

private:
    CKMesh& Adopt(std::unique_ptr<CKMesh> part);
    void PlaceParts();

    ObjectId id;
    std::vector<std::unique_ptr<CKMesh>> parts;
};
