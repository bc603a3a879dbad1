#pragma once

#include "Korvel/core/KStatus.h"
#include "Korvel/scene/KTail.h"

// What comes out of a ship's engines.
struct ExhaustKind {
    std::string_view flameFile{};
    std::string_view flamePart{};
    std::span<const Vec3> nozzles{}; // in model units
    float inset = 0.0f;              // how far inside its nozzle a flame begins
    std::string_view trailTexture{}; // empty for no trails
    float trailWidth = 0.0f;
};

// The flames on a ship's nozzles, which are parts of the ship, and the trails behind them, which are not:
// they stay in the sky for a moment after it has gone.
class CKExhaust {
public:
    Status Build(CKGameObject& ship, const ExhaustKind& kind);

    // One frame of a flying ship.
    void Burn(const CKGameObject& ship, const Matrix& orientation, const Vec3& flameScale, float dt);
    // One frame of a hidden one.
    void Fade(float dt);

private:
    std::span<const Vec3> nozzles;
    float inset = 0.0f;
    std::vector<CKMesh*> flames;
    std::vector<std::unique_ptr<CKTail>> trails;
};
