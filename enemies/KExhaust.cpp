/*
 * Gives a ship one flame for each nozzle and, if the kind names a texture, one trail. Burn moves
 * both with the ship and draws the trails itself, because they are not among its parts; Fade goes
 * on drawing them without adding a new head.
 */
#include "enemies/KExhaust.h"

#include "Korvel/render/KGraphics.h"
#include "enemies/KProps.h"

namespace {

constexpr float kTrailInterval = 0.1f;
constexpr int kTrailPoints = 10;

void Draw(CKTail& trail, float dt)
{
    trail.Update(dt);
    renderer.SubmitNode(trail);
}

} // namespace

Status CKExhaust::Build(CKGameObject& ship, const ExhaustKind& kind)
{
    // The span does not own the points, so the kind's array must outlive this object.
    nozzles = kind.nozzles;
    inset = kind.inset;
    for (size_t i = 0; i < nozzles.size(); ++i) {
        // The number gives each copy a name of its own, such as "burn1" and "burn2", so that
        // FindPart returns the right one.
        const std::string partName = std::string(kind.flamePart) + std::to_string(i + 1);
        ship.AddPartFromFile(kind.flameFile, kind.flamePart, partName);
        if (Failed(Require(flames.emplace_back(ship.FindPart(partName)), kind.flameFile, kind.flamePart)))
            return Status::Fail;
        if (!kind.trailTexture.empty())
            trails.push_back(
                CKTail::Contrail(kind.trailTexture, kTrailInterval, kind.trailWidth, kTrailPoints));
    }
    return Status::Ok;
}

void CKExhaust::Burn(const CKGameObject& ship, const Matrix& orientation, const Vec3& flameScale, float dt)
{
    for (size_t i = 0; i < flames.size(); ++i)
        SetPartTransform(*flames[i], flameScale, 0.0f, nozzles[i] - Vec3(inset, 0, 0), orientation);
    for (size_t i = 0; i < trails.size(); ++i) {
        // The flames are placed relative to the ship, but a trail needs a point in the world,
        // hence the second transform.
        trails[i]->SetHead(ship.worldMatrix.TransformPoint(orientation.TransformPoint(nozzles[i])));
        Draw(*trails[i], dt);
    }
}

void CKExhaust::Fade(float dt)
{
    for (const auto& trail : trails)
        if (trail->GetPointCount() > 1)
            Draw(*trail, dt);
}
