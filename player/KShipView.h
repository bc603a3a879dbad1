#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

class CKCamera;
struct Turn;

// A swing back and forth along one axis that dies away.
class CKShake {
public:
    // `frequency` is in radians a second.
    CKShake(float amplitude, float frequency, float duration)
        : amplitude(amplitude), frequency(frequency), duration(duration)
    {
    }

    void Start(const Vec3& direction);
    // The offset in this frame, if it is still going.
    std::optional<Vec3> Advance(float step);

private:
    float amplitude;
    float frequency;
    float duration;
    Vec3 axis{0.0f};
    std::optional<float> time;
};

// Turns the camera that is the player's ship, and shows the world from it: from the cockpit, or trailing
// behind and above. Between frames the camera holds the ship's true eye and heading; only the renderer gets
// the trailing and shaken ones.
class CKShipView {
public:
    explicit CKShipView(CKCamera& camera);

    void Update(const Turn& turn, float step);

    // The ship's up or its side, at random.
    Vec3 RandomShakeAxis() const;

    CKShake damageShake{0.1f, 60.0f, 0.2f};
    CKShake hitShake{0.05f, 30.0f, 1.0f}; // from something large nearby; it drowns the other

private:
    void TurnShip(const Turn& turn);
    void TakeShipsView();
    void TrailBehind(float step);
    Vec3 Side() const;

    CKCamera& camera;
    Vec3 smoothedEye;
    Vec3 smoothedLookAt;
};
