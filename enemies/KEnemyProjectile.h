#pragma once

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KPointLight.h"
#include "enemies/KProps.h"

// Every enemy shot takes its number from here, so that a reply on the bus names exactly one of them.
inline int shotIdCounter = 0;

// What enemy bolts, beams and rockets have in common. A ship builds all its shots at load and fires each of
// them again and again. A shot tests no hits: it posts its line every frame, and the player's side answers
// that it was stopped or reflected. A reflected shot flies on as one of the player's.
//
// A shot sleeps, at no cost, from the end of its last effect until it is next fired. One whose content did
// not load never wakes.
class CKEnemyProjectile : public CKLoopEntity {
public:
    Status Init() final;
    Status Update(float dt) final;

    // An idle shot leaves in its next update; one that is under way is aimed anew.
    void Fire(const Vec3& muzzle, const Vec3& target);

    // The gun that fired it has moved. Only a beam stays attached.
    virtual void SetPosition(const Vec3& /*muzzle*/) {}

    bool IsActive() const { return active; }
    bool IsAwake() const { return awake; }

protected:
    explicit CKEnemyProjectile(EnemyShotKind family) : family(family) {}

    virtual Status Build() = 0;
    // Called by `Fire` once `from` and `direction` are set.
    virtual void Aim(const Vec3& target) = 0;
    virtual void OnCease(const Vec3& point) = 0;
    virtual void OnReverse(const Vec3& point) = 0;
    // One frame, after the replies. False when it has nothing left to show.
    virtual bool Advance(float dt) = 0;

    bool TakeFireRequest() { return std::exchange(fireRequest, false); }
    void PostLine(const Vec3& start, const Vec3& end, float damage) const;
    void PostReflectedLine(const Vec3& start, float damage, float length) const;
    // A turned-back bolt or rocket that flew from `from` to `to` in this frame, and reaches `length` on.
    void PostReflectedFlight(const Vec3& from, const Vec3& to, float damage, float length) const;
    // The ripple on the player's shield where it turned the shot back.
    void ShowShell(const Vec3& point, float startSize);

    static constexpr float kImpactLightRange = 6.0f;
    // Shots that missed end this far from the player.
    static constexpr float kEdgeOfBattle = 600.0f;

    Vec3 from{0.0f};
    Vec3 direction{0.0f};
    bool active = false;
    CKOneShot flash;
    CKPointLight light;

private:
    void ReadReplies();
    ShotTag ReflectedTag() const;

    EnemyShotKind family;
    int shotId = -1;
    bool built = false;
    bool awake = false;
    bool fireRequest = false;
    CKFireball shell;
};

// The burst where a bolt or a beam is stopped. It is only seen within a second of the shot's leaving.
class CKImpact {
public:
    Status Load(std::string_view fileName) { return burst.Load(fileName); }

    void OnFired() { sinceFire = 0.0f; }
    // Shows and sounds it, unless it is showing already; then the result is false.
    bool Start(const Vec3& point);
    // Gives the light back at its end.
    void Update(float dt, CKPointLight& light);
    bool IsShown() const { return burst.IsShown(); }

private:
    CKOneShot burst;
    float sinceFire = 0.0f;
};
