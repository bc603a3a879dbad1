#pragma once

#include "enemies/KShip.h"

// A ship too large to go at once. When its hull is gone it flies on for a second and a half, neither firing
// nor taking hits, while blasts break out all over it; only then does it explode and count as a kill.
class CKCapitalShip : public CKShip {
public:
    bool IsDying() const { return dying; }

protected:
    using CKShip::CKShip;

    void StartDying();
    void AdvanceDeath(float dt);
    virtual void Blast(const Vec3& point) = 0;
    // The ship has just been hidden.
    virtual void Explode() = 0;

    float dyingTime = 0.0f;

private:
    Vec3 RandomHullPoint() const;

    bool dying = false;
    float blastTimer = 0.0f;
};
