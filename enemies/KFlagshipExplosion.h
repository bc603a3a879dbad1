#pragma once

#include "enemies/KExplosion.h"
#include "enemies/KFragment.h"

#include <array>

class CKShip;

// The end of a flagship, which owns it: a flash that fills the sky, two rings of fire, and twelve sections of
// hull that drift on where the ship was and then go up one by one in big explosions. It lasts twenty seconds.
class CKFlagshipExplosion final : public CKExplosion {
public:
    // Does nothing while it runs.
    void StartFromShip(const CKShip& flagship);

private:
    Status Build() override;
    void Ignite() override;
    void Advance(float dt) override;
    // False if it had burst already.
    bool Burst(CKFragment& piece) const;

    CKFireball fire;
    CKFireball fire2;
    CKSpray debris;
    std::array<CKFragment, 12> pieces;
};
