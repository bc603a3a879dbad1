#pragma once

#include "enemies/KExplosion.h"
#include "enemies/KFragment.h"

// The big explosion: a blast with a very large flash, and what its kind adds. It makes no sound of its own.
class CKDestroyerExplosion final : public CKExplosion {
public:
    enum class Kind {
        BurstingWreck, // jets, a ring of fire, and hull pieces that each end in a small explosion
        FadingWreck,   // jets, a cloud of debris, and hull pieces that fade
        PlanetStrike,  // a ring of fire and a shock cloud
    };

    explicit CKDestroyerExplosion(Kind kind) : kind(kind) {}

    // Does nothing while it runs. `axis` is that of the ring and the cloud.
    void StartAt(const Vec3& point, const Vec3& axis);

private:
    Status Build() override;
    Status BuildWreck();
    void Ignite() override;
    void Advance(float dt) override;
    static void Burst(CKFragment& piece);

    Kind kind;
    CKFireball fire;
    CKFireball shockCloud;
    CKSpray debris;
    std::vector<CKFragment> pieces;
};
