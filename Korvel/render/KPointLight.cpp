/*
 * Lends out the renderer's point lights and takes them back. A handle knows its light by slot and
 * loan number together; setting and releasing ask `IsHeld` first, so once the renderer's number
 * has moved on they leave the light alone.
 */
#include "Korvel/render/KPointLight.h"

#include "Korvel/render/KGraphics.h"

#include <utility>

namespace {

constexpr float kAttenuation = 1.0f;

} // namespace

// The source is left with 0, so its destructor has nothing to give back.
CKPointLight::CKPointLight(CKPointLight&& other) noexcept
    : index(std::exchange(other.index, 0)), loan(other.loan)
{
}

CKPointLight& CKPointLight::operator=(CKPointLight&& other) noexcept
{
    Release();
    index = std::exchange(other.index, 0);
    loan = other.loan;
    return *this;
}

void CKPointLight::Acquire(const Vec3& position, float range)
{
    Release();
    for (int candidate = 1; candidate < platform::kLightCount; ++candidate)
        if (!renderer.IsLightEnabled(candidate)) {
            index = candidate;
            // Noted before `Set`, which does nothing unless slot and loan agree.
            loan = renderer.LightLoan(index);
            Set(position, Vec3(1.0f), range);
            return;
        }
}

void CKPointLight::Set(const Vec3& position, const Vec3& color, float range)
{
    if (IsHeld())
        renderer.SetPointLight(index, position, color, range, kAttenuation);
}

void CKPointLight::Release()
{
    if (IsHeld())
        renderer.DisableLight(index);
    index = 0;
}

bool CKPointLight::IsHeld() const
{
    return index != 0 && renderer.LightLoan(index) == loan;
}
