/*
 * Keeps the ambient light, the sun and the point lights that `DrawScene` hands to the device.
 * Point light n lives in slot n - 1, and an empty slot means it is off.
 */
#include "Korvel/render/KGraphics.h"

namespace {

// How much of a light also reaches surfaces that face away from it.
constexpr float kSunAmbience = 0.2f;
constexpr float kPointAmbience = 0.5f;

bool IsPointLight(int index)
{
    return index >= 1 && index < platform::kLightCount;
}

} // namespace

void CKGraphics::SetAmbientLight(Argb color)
{
    // The alpha byte is ignored: 0xFF8000 becomes about (1, 0.5, 0).
    lighting.ambient = Vec3(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF) / 255.0f;
}

void CKGraphics::SetMainLight(const Vec3& direction, const Vec3& color)
{
    lighting.sun = {direction, color, color * kSunAmbience};
    const Vec3 half = color * 128.0f;
    mainLightArgb = MakeArgb(255, Truncate(half.r), Truncate(half.g), Truncate(half.b));
}

void CKGraphics::SetPointLight(int index, const Vec3& position, const Vec3& color, float range,
                               float attenuation)
{
    if (IsPointLight(index))
        lighting.points[index - 1] = {position, color, color * kPointAmbience, range, attenuation};
}

void CKGraphics::DisableLight(int index)
{
    if (!IsPointLight(index))
        return;
    lighting.points[index - 1].reset();
    // The counter is indexed by the light itself, not by its slot, and goes up even if the light
    // was already off.
    ++lightLoans[index];
}

void CKGraphics::DisablePointLights()
{
    for (int index = 1; index < platform::kLightCount; ++index)
        DisableLight(index);
}

bool CKGraphics::IsLightEnabled(int index) const
{
    return IsPointLight(index) && lighting.points[index - 1];
}
