#pragma once

#include "enemies/KFragment.h"

#include <array>

class CKAutoSprite;

// What a small explosion's wreckage is made of: the pieces of a ship's model, if any, and scrap or stones of
// random size for the rest.
struct GibKind {
    std::string_view model{};
    float modelScale = 1.0f;
    std::span<const Vec3> modelPieces{}; // where each sits in the ship
    bool stones = false;
    float smallest = 0.5f;
    float scaleStep = 0.1f;
    int scaleSteps = 15;
};

// The wreckage of a small explosion: a ball of sparks and twenty pieces that tumble away trailing smoke.
// Scrap and stones fade. The pieces of a model drift on together with lightning between them, and then burst
// one by one. Any piece of a ship bounces off the player's, once.
class CKGibs {
public:
    explicit CKGibs(const GibKind& kind) : kind(kind) {}

    Status Load();

    // With a ship's orientation the model's pieces start as they sat in it; without, they are scrap too.
    void Start(const Vec3& point, const Vec3& velocity, const Matrix* orientation);
    // `elapsed` counts from the start.
    void Update(float dt, float elapsed);

    // The end is near: what has not burst does so now, and nothing bounces any more.
    void BurstTheRest();
    // A piece of the model has yet to finish bursting.
    bool IsPending() const;

private:
    struct Gib {
        CKFragment fragment;
        CKSpray smoke;
        CKOneShot burst; // of a model's piece
        CKSpray sparks;  // of its bounce
        bool bounced = false;
    };

    struct Arc {
        CKProp object;
        CKAutoSprite* beam = nullptr;
    };

    bool IsShip() const { return !kind.modelPieces.empty(); }
    std::span<Gib> ModelPieces() { return std::span(gibs).first(kind.modelPieces.size()); }

    Status LoadGib(size_t slot);
    Status LoadArcs();
    static void StartSmoke(Gib& gib, const Vec3& point);
    static void Burst(Gib& gib);
    void DrawLightning(float dt);
    void Bounce(Gib& gib);
    void Clang(const Vec3& point);

    GibKind kind;
    std::array<Gib, 20> gibs;
    CKSpray sparks;
    std::vector<Arc> lightning;
    std::array<CKSound*, 3> metalSounds{};
    bool finalBurstDone = false;
};
