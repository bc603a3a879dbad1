#pragma once

#include "Korvel/scene/KTail.h"
#include "enemies/KProps.h"

class CKAutoSprite;
class CKShotReport;
struct ShotHit;
class CKSprite;

// The files that make up one line of the player's rockets.
struct RocketLooks {
    std::string_view body;
    std::string_view straightSmoke;
    std::string_view homingSmoke;
    std::string_view tail;
    std::string_view trailTexture;
};

// What both sorts of the player's rockets have: a body with a flickering glow, and smoke if the settings want
// it. A rocket sleeps from the end of its last wisp until it is next launched, and its launcher passes it by.
class CKPlayerRocket {
public:
    bool IsAwake() const { return awake; }

protected:
    Status LoadBody(std::string_view bodyFile, std::string_view smokeFile);
    void Ignite(const Vec3& position, const Vec3& heading);
    void Advance(const CKShotReport& report, float speed, float dt);
    // Where a rocket that was hit blows up: where it struck.
    Vec3 BlastPoint(const ShotHit& hit) const;
    void BurnOut();
    // `traceShown`: its tail or trail is still there.
    void ShowBody(bool traceShown, float dt);

    bool awake = false;
    CKProp body;
    CKSprite* glow = nullptr;
    CKSpray smoke;
    Matrix orientation;
    Vec3 direction{0.0f};
    std::optional<Vec3> shotDown; // where it stopped an enemy rocket, which ends it in the next frame
};

// Flies straight on, with a streak behind it, until it strikes or is out of range.
class CKStraightRocket : public CKPlayerRocket {
public:
    static constexpr float kSpeed = 50.0f;

    Status Load(const RocketLooks& looks);
    bool IsFree() const { return !body.IsShown() && !tail.IsShown(); }
    void Launch(const Vec3& position, const Vec3& heading, float reach);
    // Where it blew up, if it did in this frame.
    std::optional<Vec3> Fly(const CKShotReport& report, float dt);
    void Show(float dt);

private:
    void DrawOutTail(float dt);

    CKProp tail;
    CKAutoSprite* tailSprite = nullptr;
    Vec3 tailEnd{0.0f};
    Vec3 lastPosition{0.0f};
    float range = 0.0f;
};

// Chases a ship, however far, with a ribbon behind it. It blows up when it strikes or its target is gone.
class CKHomingRocket : public CKPlayerRocket {
public:
    Status Load(const RocketLooks& looks);
    bool IsFree() const { return !body.IsShown() && !HasTrail(); }
    void Launch(const Vec3& position, const Vec3& heading, CKGameObject& ship);
    // Where it blew up, if it did in this frame.
    std::optional<Vec3> Fly(const CKShotReport& report, float dt);
    void Show(float dt);

private:
    bool HasTrail() const { return trail->GetPointCount() > 1; }
    // The share of its full speed that it keeps in the turn.
    float TurnTowards(const Vec3& point, float dt);

    std::unique_ptr<CKTail> trail;
    ObjectId target = ObjectId::None;
};
