#pragma once

#include "Korvel/render/KPointLight.h"
#include "player/KRocketFlight.h"
#include "player/KWeapon.h"

struct RocketSet;

// A weapon on the second fire key. Its rockets fly straight, unless the HUD has locked it on a ship: then one
// round from each launcher homes in on that ship, and the lock is spent.
class CKRockets final : public CKWeapon {
public:
    enum class Line {
        Single, // kinds 0 to 4
        Swarm,  // kinds 5 and 6, which leave in scattered threes
    };

    explicit CKRockets(Line line);

    // What the enemies' lead marks reckon with.
    static float GetRocketRange() { return CKStraightRocket::kSpeed; }

    bool targeting = false; // it takes locks

private:
    struct Explosion {
        CKFireball fire;
        CKOneShot blast;
        CKPointLight light;
    };

    explicit CKRockets(const RocketSet& set);

    Status Build() override;
    void FlyShots(float dt) override;
    std::optional<int> FindFreeSlots(int firstGun) const override;
    void OnGunFired(int gun) override;
    void Launch(int slot, const Vec3& mount) override;
    void OnVolley(bool anyFired) override;
    void PostAim() override;
    void ShowShots(float dt) override;

    template <typename Rocket>
    void FlyPool(std::vector<Rocket>& pool, int firstIndex, float dt);
    void Explode(const Vec3& point);
    void UpdateExplosion(Explosion& explosion, float dt);

    void ReadLocks();
    // Null without a lock, or when its ship is gone.
    CKGameObject* LockedShip() const;
    void DropLock();

    const RocketSet& set;
    std::vector<CKStraightRocket> straightRockets;
    std::vector<CKHomingRocket> homingRockets;
    std::array<Explosion, 10> explosions;
    ObjectId lockTarget = ObjectId::None;
    int lockShots = 0; // rockets spent on it
};
