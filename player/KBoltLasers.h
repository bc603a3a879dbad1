#pragma once

#include "player/KLasers.h"

// Laser kinds 0 to 4: short bolts that fly straight until they strike or are out of range.
class CKBoltLasers final : public CKLasers {
public:
    CKBoltLasers();

private:
    struct Bolt {
        bool IsFree() const { return !model.IsShown(); }

        CKProp model;
        Vec3 direction{0.0f};
        float range = 0.0f;
        std::optional<Vec3> shotDown; // where it stopped an enemy rocket, which ends it in the next frame
    };

    Status Build() override;
    void FlyShots(float dt) override;
    std::optional<int> FindFreeSlots(int) const override { return FirstFreeGroup(bolts); }
    void Launch(int slot, const Vec3& mount) override;
    void ShowShots(float dt) override;

    std::vector<Bolt> bolts;
};
