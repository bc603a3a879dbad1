#pragma once

#include "player/KLasers.h"

class CKAutoSprite;

// Laser kinds 5 to 9: each gun has one beam, which stays on it for a fifth of a second and burns whatever it
// touches in that time.
class CKBeamLasers final : public CKLasers {
public:
    CKBeamLasers();

private:
    struct Beam {
        CKProp model;
        CKAutoSprite* sprite = nullptr;
        float time = 0.0f;
    };

    Status Build() override;
    void FlyShots(float dt) override;
    void Burn(int gun, float dt);
    std::optional<int> FindFreeSlots(int firstGun) const override;
    void Launch(int slot, const Vec3& mount) override;
    void ShowShots(float dt) override;

    std::array<Beam, CKGunRack::kMostGuns> beams;
};
