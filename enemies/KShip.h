#pragma once

#include "enemies/KArsenal.h"
#include "enemies/KExhaust.h"
#include "enemies/KSighting.h"

// What a kind of ship can take when it is fresh.
struct Toughness {
    float hull = 0.0f;
    float shield = 0.0f;
    float regen = 0.0f; // shield a second
};

// What fighters, destroyers and flagships have in common: a model that points along -x with +z up, a hull
// behind a shield, guns, engines, and a box on the player's HUD.
//
// A ship's owner builds it with `Init` long before it is needed, parks it, and updates it every frame from
// then on, since its shots, smoke and trails go on after its death. A ship of an unknown type, or one whose
// content is missing, fails `Init` and is inert: it can be neither shown nor given a hull.
class CKShip : public CKGameObject {
public:
    static constexpr int kNoFleet = -1;

    ~CKShip() override;

    Status Init() final;
    Status Update(float dt) final;
    void SetActive(bool on) override { active = on && built; }
    bool IsBuilt() const { return built; }

    // With a positive hull the ship takes its kind's own hull, shield and regeneration, and its engine
    // starts. Otherwise it takes the values given and falls silent. Either way `newShield` is the shield's
    // ceiling.
    virtual void SetHealth(float newHull, float newShield, float newRegen);

    // Hidden, silent and without a hull, until it is launched.
    void Park();

    // The point at this offset from the ship's centre, turned with the ship.
    Vec3 ToWorld(const Vec3& offset) const { return position + orientation.TransformDirection(offset); }
    Vec3 Velocity() const { return forward * speed; }

    const int type;
    int fleetNumber = kNoFleet; // whom it reports its death to

    // The shield takes every hit whole while it lasts, and only grows back while something is left of it.
    float hull = 0.0f;
    float hullMax = 0.0f;
    float shield = 0.0f;
    float shieldMax = 0.0f;
    float shieldRegen = 0.0f;

    // The first three are always turned together.
    Matrix orientation;
    Vec3 forward = kNose;
    Vec3 up = kTop;
    Vec3 desiredDirection = kNose;
    float speed = 0.0f;
    float targetSpeed = 0.0f;

protected:
    static constexpr Vec3 kNose{-1.0f, 0.0f, 0.0f};
    static constexpr Vec3 kTop{0.0f, 0.0f, 1.0f};
    static constexpr float kSmokeSpeed = 0.1f;

    // The model's name is the class name and the type counted from 1: "fighter1".
    CKShip(std::string_view className, int type);

    // Building
    virtual Status Build() = 0;
    Status LoadHull(std::string_view fileName, float modelScale);
    Status LoadShieldShell();
    // Batteries with the same bolts or rockets share one stock of them.
    CKBattery Arm(const BatteryKind& kind, float mountScale);

    // One frame, shown or not. The shots are updated after it.
    virtual void Advance(float dt) = 0;

    // Flight (KShipFlight.cpp)
    // Turns a ship that has not flown yet so that this axis of its model points at the target.
    void Orient(const Vec3& modelAxis, const Vec3& target);
    // Shows it with full health, and makes it an obstacle to the others.
    void EnterBattle(float shieldCeiling, int fleet);
    void Turn(const Vec3& axis, float angle);
    // Turns towards `desiredDirection`, braking. False if it points that way already, or time stands still.
    bool TurnToCourse(float dt);
    void Roll(float rate, float dt);
    void Accelerate(float dt);
    // Far from the player a ship hurries.
    void ChooseSpeed(float cruiseSpeed, float distance);
    // A ship that is too fast turns more slowly by this factor, one that is too slow more quickly.
    float SpeedRatio() const;
    void HeadFor(const Vec3& point) { desiredDirection = Normalize(point - position); }
    // Sets the course straight up or down, whichever leads away from this direction.
    void VeerFrom(const Vec3& direction);
    void AvoidCollisions(float watchRadius, float lookAhead);
    void FlyForward(float seconds);

    // Hits
    // Lets the shield grow back, then takes this frame's shots.
    void Defend(float dt);
    virtual bool IsVulnerable() const { return true; }
    virtual void DamageHull(float damage) { hull -= damage; }
    // What gets through armour: nine tenths of a hit as a rule, now and then anything from none to all.
    static float ArmourFactor();
    virtual void AnswerShot(const PlayerShot& shot, const Vec3& point);
    // After a hit that it survives.
    virtual void Flinch() {}
    virtual void Die() = 0;
    void PraiseLockedKill() const;

    // Showing itself
    // Moves the model's parts and hands it to the renderer, as any game object's update does. `Update`
    // itself is the ship's whole frame, and calls `Advance`.
    void UpdateModel(float dt) { CKGameObject::Update(dt); }
    void UpdateShieldShell(float dt);
    // The boxes and lead marks of a ship in view, and its offer to be locked on.
    void PostTargetBoxes(const CKSighting& sighting) const;

    // The engine's sound, which is kept in `names`
    void ReserveEngineSound();
    void ReleaseEngineSound();

    std::string modelName;
    Toughness toughness;
    std::string_view engineSoundFile; // empty for a silent ship
    CKMesh* hullPart = nullptr;
    CKExhaust exhaust;
    float turnRate = 1.0f;         // radians a second
    float reengageDistance = 0.0f; // farther than this from the player, it turns back to its goal

private:
    void TestShots();
    CKSound* EngineSound() const;

    bool built = false;
    Vec3 frameStart{0.0f}; // where this frame's flight began
    float rollSign = 1.0f;
    CKFadingProp shieldShell;
    std::vector<std::unique_ptr<CKMagazine>> magazines;
};
