#pragma once

#include "Korvel/render/KPointLight.h"
#include "player/KWeapon.h"

constexpr RackKind::Motion kLaserGunMotion{.springRate = 9.0f,
                                           .longestStep = 0.75f,
                                           .shotDamping = 0.75f,
                                           .recoil = 2.0f,
                                           .stowRate = 5.0f,
                                           .deployRate = 5.0f};

// What sets the two laser weapons apart, their shots aside.
struct LaserSet {
    RackKind rack;
    std::string_view impact;
    std::string_view muzzleFlash;
    float muzzleDistance; // along the gun's barrel, in its own units
    float flashLength;    // the part that is fixed
    float flashStretch;   // the part that goes with the flash's width
    std::string_view soundEvent;
    float range; // what the enemies' lead marks reckon with
};

// A weapon on the first fire key, whose guns flash at the muzzle and whose shots flash where they strike.
class CKLasers : public CKWeapon {
public:
    float GetRange() const { return set.range; }

protected:
    explicit CKLasers(const LaserSet& set) : CKWeapon(set.rack, "fire"), set(set) {}

    Status LoadFlashes();
    // Nothing is seen or heard while all ten impacts are busy.
    void ShowImpact(const Vec3& point);
    void UpdateFlashes(float dt);

private:
    struct Impact {
        CKOneShot flash;
        CKPointLight light;
    };

    struct MuzzleFlash {
        CKMesh* part = nullptr;
        float time = 0.0f;
        float angle = 0.0f;
        float size = 0.0f;
    };

    void OnGunFired(int gun) final;
    void OnVolley(bool anyFired) final;
    void PostAim() final;
    void UpdateMuzzleFlash(int gun, float dt);

    const LaserSet& set;
    std::array<Impact, 10> impacts;
    std::array<MuzzleFlash, CKGunRack::kMostGuns> muzzleFlashes;
    float soundTimer = 0.0f;
};
