#pragma once

// Props are the objects that shots, explosions and ships put on show: flashes, fireballs, smoke. Each is
// loaded once and hidden, knows the part that the code drives, and costs one test a frame until it is shown.
// After a failed `Load` it may be hidden and updated, and nothing else.

#include "Korvel/scene/KGameObject.h"

#include <initializer_list>
#include <utility>

class CKParticleEmitter;

// A failure if any of the steps failed.
Status AllOf(std::initializer_list<Status> steps);

// Logs and fails if the search for a file's part, or for that part's effect, came to nothing.
Status Require(const void* found, std::string_view fileName, std::string_view partName);

// The size of a flame in this frame, a little below 1. It holds still while time does.
float Flicker(float dt);

// Three random whole numbers below `count`, each times `step`.
Vec3 RandomSteps(int count, float step);

// A random unit vector.
Vec3 RandomDirection();

// A hidden object, with nothing driven but its place.
class CKProp {
public:
    Status Load(std::string_view fileName);

    bool IsLoaded() const { return object != nullptr; }
    bool IsShown() const { return object && object->IsActive(); }
    void Show() { object->SetActive(true); }
    void ShowAt(const Vec3& point);
    void Hide();

    void Update(float dt)
    {
        if (IsShown())
            object->Update(dt);
    }

    CKGameObject* operator->() const { return object.get(); }
    CKGameObject& Object() const { return *object; }

private:
    std::unique_ptr<CKGameObject> object;
};

// A prop whose part "sprite0" is an animation that plays once.
class CKOneShot : public CKProp {
public:
    Status Load(std::string_view fileName);

    // Shows it, from its first cell.
    void PlayAt(const Vec3& point);
    void Rewind() { animation->Restart(); }
    void Finish() { animation->finished = true; }
    bool IsFinished() const { return animation->finished; }

    // Updates it, and hides it after its last cell.
    void PlayOut(float dt);

private:
    CKAnimEffect* animation = nullptr;
};

// A prop that lights up at once, fades, and hides itself when nothing is left to see.
class CKFadingProp : public CKProp {
public:
    Status Load(std::string_view fileName, std::string_view partName);

    // `fadeRate` is in alpha, of 255, a second.
    void Flash(float fadeRate);
    void RewindTexture() { fade->offsetU = fade->offsetV = 0.0f; }
    float Alpha() const { return IsShown() ? fade->alpha : 0.0f; }
    void Update(float dt);

private:
    CKMovingTexEffect* fade = nullptr;
};

// A fading prop that grows about its z axis: a ring of fire, a shock cloud, the ripple on a shield.
class CKFireball : public CKFadingProp {
public:
    Status Load(std::string_view fileName, std::string_view partName = "surf")
    {
        return CKFadingProp::Load(fileName, partName);
    }

    void Ignite(const Vec3& point, float startSize, float fadeRate);

    // One frame: adds `growth` to the size, multiplies by `damping` and turns +z onto `axis`.
    void Spread(float dt, float growth, const Vec3& axis, float damping = 1.0f);
    void SpreadFacingOrigin(float dt, float growth);

    // The colour of the light it casts, which dims as it fades.
    Vec3 Glow() const { return Vec3(Alpha() / 64.0f); }

private:
    float size = 0.0f;
};

// A prop made of particle emitters. It hides itself when the last particle has gone and no more are to come.
class CKSpray : public CKProp {
public:
    static constexpr int kEndless = -1;

    Status Load(std::string_view fileName, std::initializer_list<std::string_view> partNames = {"particles"});
    // For the files that have two emitters, "particles" and "particles2".
    Status LoadPair(std::string_view fileName) { return Load(fileName, {"particles", "particles2"}); }

    // Starts every emitter afresh. The direction's length is the particles' speed.
    void Start(const Vec3& point, const Vec3& direction, int count);
    // Starts a trail of puffs that hang where they are left, until `Stop`.
    void StartTrail(const Vec3& point);
    // Lets the particles that are out live their time.
    void Stop();
    void Follow(const Vec3& point);
    void Update(float dt);

    bool IsEmitting() const;
    CKParticleEmitter& Emitter(size_t index) const { return *emitters[index]; }

private:
    std::vector<CKParticleEmitter*> emitters;
};
