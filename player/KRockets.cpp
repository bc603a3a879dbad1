/*
 * Runs a rocket weapon with two pools, one of straight rockets and one of homing ones.
 * FindFreeSlots finds the slots that Launch fills, and the lock decides for both which pool is
 * meant. FlyShots first brings the lock up to date, then flies the rockets that are awake and
 * hands their blast points to Explode, which draws on ten shared explosions. ShowShots updates and
 * shows what is in the air. Locks come in as messages, and end when enough shots are spent or the
 * ship is gone.
 */
#include "player/KRockets.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "player/KShotReport.h"

// CKRockets holds its set by reference, so a set has to outlive the weapons made from it, as the
// two constants below do.
struct RocketSet {
    RackKind rack;
    RocketLooks looks;
    int poolSize; // of each sort
    bool scattered;
};

namespace {

constexpr RackKind::Motion LauncherMotion(float recoil)
{
    return {.springRate = 7.0f,
            .longestStep = 1.0f,
            .shotDamping = 1.0f,
            .recoil = recoil,
            .stowRate = 6.0f,
            .deployRate = 9.0f};
}

constexpr RocketSet kSingleSet{
    .rack = {"gun_rocket.adf",
             "gun_sh_rocket.adf",
             1.0f,
             {{{{0.5f, -0.75f, 0.0f}, {1.0f, -3.0f, 0.0f}}, {{0.4f, 0.85f, -0.2f}, {1.0f, 3.0f, 0.0f}}}},
             LauncherMotion(2.0f)},
    .looks = {"rocket.adf", "rocket_smoke.adf", "rocket_smoke_2.adf", "rocket_tail.adf", "rocket_tail.tga"},
    .poolSize = 128,
    .scattered = false,
};

constexpr RocketSet kSwarmSet{
    .rack = {"gun_rocket2.adf",
             "gun_sh_rocket2.adf",
             1.0f,
             {{{{1.6f, -0.05f, 0.3f}, {2.4f, 0.0f, 0.0f}}, {}}},
             LauncherMotion(4.0f)},
    .looks = {"rocket2.adf", "rocket_smoke2.adf", "rocket_smoke2_2.adf", "rocket_tail2.adf",
              "fighter5_tail.tga"},
    .poolSize = 132,
    .scattered = true,
};

// On the bus the homing rockets are numbered from here. The last straight rockets share their numbers with
// the first homing ones, and a hit on either ends both.
constexpr int kFirstHomingIndex = 100;

constexpr float kHeadStart = 0.1f; // from the launcher's mount

constexpr float kFireStartSize = 0.01f;
constexpr float kFireGrowth = 1.0f; // a second
constexpr float kFireFadeRate = 400.0f;
constexpr float kFireLightRange = 30.0f;

// Gives ten values in steps of 0.1: a draw of 0 makes -0.5 and a draw of 9 makes 0.4, so +0.5 does
// not occur.
float Scatter()
{
    return static_cast<float>(RandomBelow(10)) * 0.1f - 0.5f;
}

// The pool gets exactly poolSize rockets, which FlyPool relies on when it indexes by slot. The
// first rocket that fails ends the loading.
template <typename Rocket>
Status LoadPool(std::vector<Rocket>& pool, const RocketSet& set)
{
    pool.resize(set.poolSize);
    for (Rocket& rocket : pool)
        if (Failed(rocket.Load(set.looks)))
            return Status::Fail;
    return Status::Ok;
}

template <typename Rocket>
void ShowPool(std::vector<Rocket>& pool, float dt)
{
    for (Rocket& rocket : pool)
        if (rocket.IsAwake())
            rocket.Show(dt);
}

} // namespace

CKRockets::CKRockets(Line line) : CKRockets(line == Line::Single ? kSingleSet : kSwarmSet) {}

CKRockets::CKRockets(const RocketSet& set) : CKWeapon(set.rack, "fire2"), set(set) {}

Status CKRockets::Build()
{
    for (Explosion& explosion : explosions)
        if (Failed(explosion.fire.Load("fire6.adf")) || Failed(explosion.blast.Load("exp5.adf")))
            return Status::Fail;
    return AllOf({LoadPool(straightRockets, set), LoadPool(homingRockets, set)});
}

void CKRockets::FlyShots(float dt)
{
    ReadLocks();
    FlyPool(straightRockets, 0, dt);
    FlyPool(homingRockets, kFirstHomingIndex, dt);
}

// A rocket finds its own hits by its tag, so the tag must stay the same from frame to frame:
// straight slot 3 flies under 3, homing slot 3 under 103. Fly is also called when the body is gone
// but the rocket is awake, so that a straight one's streak can close up.
template <typename Rocket>
void CKRockets::FlyPool(std::vector<Rocket>& pool, int firstIndex, float dt)
{
    for (int slot = 0; slot < set.poolSize; ++slot)
        if (pool[slot].IsAwake())
            if (const auto blast = pool[slot].Fly({kRocketWeapon, firstIndex + slot}, dt))
                Explode(*blast);
}

// Has to choose the pool by the same test as Launch, because the slot is a bare number: one found
// free in the homing pool may be in flight in the straight one.
std::optional<int> CKRockets::FindFreeSlots(int /*firstGun*/) const
{
    return LockedShip() ? FirstFreeGroup(homingRockets) : FirstFreeGroup(straightRockets);
}

void CKRockets::OnGunFired(int gun)
{
    rack[gun].kicked = !rack[gun].broken;
}

void CKRockets::Launch(int slot, const Vec3& mount)
{
    const Vec3 offset = set.scattered ? Vec3{Scatter(), Scatter(), kHeadStart} : Vec3{0.0f, 0.0f, kHeadStart};
    const Vec3 position = mount + axes.At(offset);
    // Only the straight sort is given a reach; a homing rocket flies on until it strikes or its
    // ship is lost.
    if (CKGameObject* ship = LockedShip())
        homingRockets[slot].Launch(position, axes.forward, *ship);
    else
        straightRockets[slot].Launch(position, axes.forward, GetViewRange());
}

// The lock must outlast the launches of a volley, so it is charged here and not in Launch. With
// two guns of one shot each it is dropped when the count reaches 2.
void CKRockets::OnVolley(bool anyFired)
{
    if (LockedShip()) {
        lockShots += Pattern().Shots();
        if (lockShots >= Pattern().guns * Pattern().shotsPerGun)
            DropLock();
    }
    if (anyFired)
        SoundEvent{"enemy_rocket"}.Post();
}

void CKRockets::PostAim()
{
    for (const CKGunRack::Gun& launcher : rack.InUse())
        RocketAimRay{launcher.mount, axes.forward, GetViewRange()}.Post();
    if (targeting)
        kTargetingOn.Post();
}

void CKRockets::ShowShots(float dt)
{
    ShowPool(homingRockets, dt);
    ShowPool(straightRockets, dt);
    for (Explosion& explosion : explosions)
        UpdateExplosion(explosion, dt);
}

// When all ten fires are burning, the new explosion is left out, sound included; the rocket has
// ended anyway. A fire that is out has released its light, so its place can be taken.
void CKRockets::Explode(const Vec3& point)
{
    const auto explosion =
        std::ranges::find_if(explosions, [](const Explosion& each) { return !each.fire.IsShown(); });
    if (explosion == explosions.end())
        return;
    explosion->fire.Ignite(point, kFireStartSize, kFireFadeRate);
    explosion->blast.PlayAt(point);
    explosion->light.Acquire(point, kFireLightRange);
    SoundEvent{"enemy_rocket_exp", point}.Post();
}

void CKRockets::UpdateExplosion(Explosion& explosion, float dt)
{
    if (explosion.fire.IsShown()) {
        explosion.fire.SpreadFacingOrigin(dt, kFireGrowth);
        // Asked again because the spreading may just have put the fire out, and the light must be
        // released in that same frame.
        if (explosion.fire.IsShown())
            explosion.light.Set(explosion.fire->position, explosion.fire.Glow(), kFireLightRange);
        else
            explosion.light.Release();
    }
    explosion.blast.PlayOut(dt);
}

// If several locks are posted, the last one stands. A lock on another ship starts the count
// afresh, while one on the same ship keeps it. The check for a lost ship is made even when
// targeting is off.
void CKRockets::ReadLocks()
{
    if (targeting) {
        for (const RocketLock& lock : RocketLock::Posted()) {
            if (lock.ship != lockTarget)
                lockShots = 0;
            lockTarget = lock.ship;
        }
    }
    if (lockTarget != ObjectId::None && !LockedShip())
        DropLock();
}

CKGameObject* CKRockets::LockedShip() const
{
    CKGameObject* ship = CKGameObject::Find(lockTarget);
    return ship && ship->IsActive() ? ship : nullptr;
}

// The count can stay as it is: the target is now None, so the next lock differs from it, even on
// the same ship, and ReadLocks sets the count to 0.
void CKRockets::DropLock()
{
    lockTarget = ObjectId::None;
    kRocketsSent.Post();
}
