#pragma once

#include "enemies/KProps.h"

// A piece of wreckage that tumbles away from an explosion in a straight line.
class CKFragment : public CKProp {
public:
    // `fadingPart` names the part through which it can fade; a fragment without one never does.
    Status Load(std::string_view fileName, float scale, std::string_view fadingPart = {});

    // Both throw it from a point in a random direction, plus the drift, at a random speed and attitude. They
    // differ only in the order of their draws: scrap from a ship's wreck is thrown, from a bare blast
    // scattered.
    void Scatter(const Vec3& point, const Vec3& drift);
    void Throw(const Vec3& point, const Vec3& drift);
    // Sets it down as it sat in its ship. The caller gives it a direction, a speed and a spin.
    void Detach(const Vec3& point, const Matrix& orientation);

    void PickSpeed();
    void PickSpin();
    // From now on it fades, over five seconds.
    void FadeAway();

    void Fly(float dt);
    void Update(float dt);

    Vec3 direction{0.0f}; // of any length; the speed multiplies it
    float speed = 0.0f;
    Vec3 spinAxis{0.0f};
    float spinRate = 0.0f;
    bool burst = false; // it has blown up in its turn, and flies no more

private:
    CKMesh* body = nullptr;
    CKMovingTexEffect* fade = nullptr;
};
