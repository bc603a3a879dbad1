/*
 * Keeps a fixed pool of bolts, each free while its model is hidden. A launch fills a slot with the
 * view's direction and range of that moment, so later turns of the ship do not bend the flight.
 * Each frame then looks for a hit first, and only a bolt without one and still in range moves on
 * and reports its next stretch. The slot number identifies the bolt in its reports.
 */
#include "player/KBoltLasers.h"

#include "Korvel/scene/KSceneGlobals.h"
#include "player/KShotReport.h"

namespace {

constexpr LaserSet kBoltSet{
    .rack = {"gun.adf",
             "gun_sh.adf",
             0.7f,
             {{{{0.9f, -0.5f, 0.4f}, {2.0f, -2.0f, 0.0f}}, {{1.0f, 0.5f, 0.1f}, {2.0f, 2.0f, 0.0f}}}},
             kLaserGunMotion},
    .impact = "laser_exp3.adf",
    .muzzleFlash = "burn24.adf",
    .muzzleDistance = 1.989f,
    .flashLength = 0.0f,
    .flashStretch = 0.5f,
    .soundEvent = "laser",
    .range = 150.0f,
};

constexpr int kBoltCount = 32;
constexpr float kBoltSpeed = 150.0f;
constexpr float kHeadStart = 0.6f; // from the gun's mount
constexpr Vec3 kBoltNose{-1.0f, 0.0f, 0.0f};

} // namespace

CKBoltLasers::CKBoltLasers() : CKLasers(kBoltSet), bolts(kBoltCount) {}

Status CKBoltLasers::Build()
{
    for (Bolt& bolt : bolts)
        if (Failed(bolt.model.Load("laz.adf")))
            return Status::Fail;
    return LoadFlashes();
}

void CKBoltLasers::Launch(int slot, const Vec3& mount)
{
    Bolt& bolt = bolts[slot];
    bolt.direction = axes.forward;
    bolt.range = GetViewRange();
    // Slots are reused. A point left by the slot's last bolt would otherwise stand in for the
    // place of a hit that comes before the first move.
    bolt.shotDown.reset();
    bolt.model->SetPartsLocalMatrix(Matrix::Turning(kBoltNose, axes.forward));
    bolt.model.ShowAt(mount + axes.forward * kHeadStart);
}

void CKBoltLasers::FlyShots(float dt)
{
    for (int slot = 0; slot < kBoltCount; ++slot) {
        Bolt& bolt = bolts[slot];
        if (bolt.IsFree())
            continue;

        const CKShotReport report(kBoltWeapon, slot);
        const Vec3 position = bolt.model->position;
        if (const auto hit = report.Hit()) {
            // The hit's own point comes first, then the place where a rocket was stopped, and last
            // the bolt's position.
            ShowImpact(hit->point.value_or(bolt.shotDown.value_or(position)));
            bolt.model.Hide();
        } else if (Length(position - playerEye) > bolt.range) {
            bolt.model.Hide();
        } else {
            // At 150 units a second a frame of 0.02 s covers 3 units, so both ends of the stretch
            // are reported, not just the new position.
            const Vec3 next = position + bolt.direction * (kBoltSpeed * dt);
            bolt.shotDown = report.InterceptOnTheWay(position, next);
            bolt.model->SetPosition(next);
            // One that has struck a rocket strikes nothing else.
            if (!bolt.shotDown)
                report.PostFlight(position, next, bolt.direction);
        }
    }
}

void CKBoltLasers::ShowShots(float dt)
{
    for (Bolt& bolt : bolts)
        bolt.model.Update(dt);
    UpdateFlashes(dt);
}
