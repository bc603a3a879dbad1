/*
 * Runs a loop between a camera and a formation of fighters. `Init` has to come first, because the
 * leader is the front of the list that it fills. Each update eases the camera's place, heading and
 * roll towards the leader's, then gives all fighters a goal along that same smoothed heading. The
 * clouds are pushed back against it too, and the camera goes to the renderer once it has moved.
 */
#include "player/KFlyBy.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KFighter.h"
#include "game/world/KSkyBox.h"
#include "player/KEasing.h"

namespace {

constexpr int kFighterCount = 8;
constexpr int kFighterTypes = 8;
constexpr int kFormationReach = 50;
constexpr float kWaypointDistance = 100.0f;

constexpr float kHeightAboveLeader = 3.0f;
constexpr float kFollowDistance = 40.0f; // the camera lags by the time the leader takes to fly this far
constexpr float kRollRate = 0.5f;

// Units a second
constexpr float kCloudSpeed = 200.0f;
constexpr float kStoneSpeed = 100.0f;

constexpr int kFramesPerBlast = 20;
constexpr int kBlastReach = 100;

// In whole units, within `reach` of the origin on each axis.
Vec3 RandomPoint(int reach)
{
    // A reach of 50 draws 0 to 99 and shifts it to -50 to 49, so the upper end itself does not
    // come up.
    Vec3 point;
    for (int axis : {2, 1, 0})
        point[axis] = static_cast<float>(RandomBelow(2 * reach) - reach);
    return point;
}

} // namespace

CKFlyBy::CKFlyBy(CKCamera& camera, CKSkyBox& skyBox)
    : camera(camera), skyBox(skyBox), starField("stone.adf", CKStarField::Kind::Stones, 0.15f, 0.3f),
      flyDirection(camera.lookAt - camera.eye)
{
}

CKFlyBy::~CKFlyBy()
{
    // The global list holds bare pointers. They have to go before `menuFighters` frees the
    // fighters, or the list would be left pointing at dead ones.
    for (const auto& fighter : menuFighters)
        std::erase(fighterList, fighter.get());
}

Status CKFlyBy::Init()
{
    // Both calls run before their results are combined, so the fighters exist for the lines below
    // even if the stones failed.
    const Status status = AllOf({ScatterStones(), LaunchFighters()});

    const CKFighter& leader = *menuFighters.front();
    camera.eye = leader.position;
    camera.lookAt = leader.position + leader.forward;
    camera.up = leader.up;
    return status;
}

Status CKFlyBy::ScatterStones()
{
    starField.boxMin = Vec3(-150.0f);
    starField.boxMax = Vec3(150.0f);
    starField.fadeDistance = 40.0f;
    starField.count = 350;
    starField.SetFlowSpeed(kStoneSpeed);
    return starField.Init();
}

Status CKFlyBy::LaunchFighters()
{
    Status status = Status::Ok;
    // Drawn once, outside the loop, so the whole formation is of one type.
    const int type = RandomBelow(kFighterTypes);
    for (int i = 0; i < kFighterCount; ++i) {
        CKFighter& fighter = *menuFighters.emplace_back(std::make_unique<CKFighter>(type));
        fighterList.push_back(&fighter);
        status = AllOf({status, fighter.Init()});
        fighter.SetPosition(RandomPoint(kFormationReach));
        fighter.SetActive(true);
        fighter.SetHealth(1.0f, 1.0f, 20.0f);
        fighter.canFire = false;
    }
    return status;
}

Status CKFlyBy::Update(float dt)
{
    FollowLeader(dt);
    for (const auto& fighter : menuFighters) {
        fighter->goal = flyDirection * kWaypointDistance;
        fighter->Update(dt);
    }

    skyBox.ShiftObjects(-flyDirection * (kCloudSpeed * dt));
    skyBox.PlaceSkyObjects(camera.eye);
    // The chance is one in twenty for each frame, not for a span of time: at 60 frames a second
    // that makes about three blasts a second.
    if (RandomBelow(kFramesPerBlast) == 4)
        SmallExplosion{kPlainBlastPool, camera.eye + RandomPoint(kBlastReach)}.Post();

    renderer.SetCamera(camera, true);
    starField.Update(dt);
    return Report(skyBox.Update(dt));
}

void CKFlyBy::FollowLeader(float dt)
{
    const CKFighter& leader = *menuFighters.front();
    // At a speed of 80 and a frame of 0.02 s the share is 0.02 * 80 / 40 = 0.04. A faster leader
    // is followed more briskly, so the camera does not fall further behind.
    const float share = dt * leader.speed / kFollowDistance;
    EaseTowards(camera.eye, leader.position + leader.up * kHeightAboveLeader, share);
    EaseTowards(flyDirection, leader.forward, share);
    EaseTowards(camera.up, leader.up, dt * kRollRate);
    camera.lookAt = camera.eye + flyDirection;
}
