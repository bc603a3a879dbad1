#pragma once

#include "screens/hud/KHudPart.h"

class CKGameObject;

// The rocket lock. Ships near the middle of the screen offer themselves, and one that does so for a second,
// while ever tighter rings close on it, is locked: the rockets are told so in every frame until it is gone or
// they have been fired. Without a target the rockets' ring rests on the aim point, or on a ship in their line
// of fire.
class CKHudLock {
public:
    explicit CKHudLock(const CKInterface& screen);

    void BeginFrame();
    void Take(const LockCandidate& candidate) { candidates.push_back(candidate.ship); }
    void Take(const RocketMarker& marker) { underAim = Scaled(marker.centre); }
    // Without a word to the rockets, which know.
    void Drop();
    void Update(Vec2 aim, float dt);

private:
    void ChooseTarget();
    void Follow(const CKGameObject& ship);
    void Rest(Vec2 aim);
    void ShowRing(std::optional<size_t> index, Vec2 centre = {});

    std::array<CKElement, 4> rings; // the rockets' own, then the three stages
    CKSound* stageSound;
    CKSound* lockSound;

    std::vector<ObjectId> candidates;
    std::optional<Vec2> underAim;

    ObjectId target = ObjectId::None;
    float lockTimer = 0.0f;
    std::optional<size_t> shownRing;
    bool announced = false; // once for a run of locks, until the ring has been at rest
};
