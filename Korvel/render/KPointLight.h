#pragma once

#include "Korvel/core/KMath.h"

// One of the renderer's seven point lights, on loan to a flash or an explosion. When all seven are taken the
// handle stays empty and its owner goes without. The light is given back when the handle dies; if it is
// switched off behind the handle's back, as by a new scene, the handle is empty from then on.
class CKPointLight {
public:
    CKPointLight() = default;
    CKPointLight(CKPointLight&& other) noexcept;
    CKPointLight& operator=(CKPointLight&& other) noexcept;
    ~CKPointLight() { Release(); }

    // Gives back the light it holds, then takes the first free one and lights it in white.
    void Acquire(const Vec3& position, float range);

    // Changes the light, if one is held. A colour may exceed 1.
    void Set(const Vec3& position, const Vec3& color, float range);

    void Release();
    bool IsHeld() const;

private:
    int index = 0;     // 0, the sun's, stands for none
    unsigned loan = 0; // `CKGraphics::LightLoan` when it was taken
};
