/*
 * Turns damage messages into the remaining hull and planet health, and shows that as blinking
 * bars, looping alarms, cockpit lights and sparks. Take only changes the numbers; the other
 * methods read them. Pulse advances the blink phase that Update and PulseLights use, and SetAlarms
 * starts or stops the sounds and puts out the lights that Pulse lit. Alarms, blinking and lights
 * all rest on IsCritical, which is true below 25 and not at 25.
 */
#include "screens/hud/KHudVitals.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"

#include <algorithm>

namespace {

// clang-format off
constexpr CKHudBar::Arc kHullArc{{
    {-224, -135}, {-215, -150}, {-205, -163}, {-193, -177}, {-181, -189}, {-167, -201}, {-152, -212}, {-136, -223}}};
constexpr CKHudBar::Arc kPlanetArc{{
    {-212, -123}, {-203, -138}, {-193, -151}, {-181, -165}, {-169, -177}, {-155, -189}, {-140, -200}, {-124, -211}}};
constexpr CKHudBar::Arc kShieldArc{{
    {200, -135}, {191, -150}, {181, -163}, {169, -177}, {157, -189}, {143, -201}, {128, -212}, {112, -223}}};
// clang-format on

constexpr float kDamageFactor = 0.66f;
constexpr int kHardest = 3;

constexpr int kRightLight = 6;
constexpr int kLeftLight = 7;
constexpr float kLightRange = 20.0f;

constexpr int kSparkPool = 1;
constexpr float kShortestSparkPause = 0.25f; // seconds

// What the easier levels take off every hit on the hull.
float Armour()
{
    // In points of health: 3/6 = 0.5 at difficulty 0, and nothing at difficulty 3.
    return static_cast<float>(kHardest - settings.difficulty) / 6.0f;
}

// The planet has ten times that, and a little more in the second half of the campaign.
float PlanetArmour()
{
    // Integer division: missions 0 to 7 give 0, and 8 to 15 give 1, which adds half a point.
    const int campaignHalf = settings.missionIndex / 8;
    return 10.0f * Armour() + 0.5f * static_cast<float>(campaignHalf);
}

// The player's eye is at the origin, so directions serve as places in the cockpit.
Vec3 Right()
{
    return Cross(renderer.up, renderer.GetViewDirection());
}

void SetAlarmLight(int index, float sideways, float strength)
{
    const Vec3 position = 0.3f * renderer.GetViewDirection() + sideways * Right() - 0.01f * renderer.up;
    renderer.SetPointLight(index, position, strength * Vec3(1.0f, 0.3f, 0.3f), kLightRange, 1.0f);
}

// Somewhere on a line across the front of the ship, in steps of a hundredth.
std::optional<Vec3> SparkPoint()
{
    const Vec3 right = 0.2f * RandomUnit() * renderer.GetViewDirection() + Right();
    const Vec3 left = 0.2f * RandomUnit() * renderer.GetViewDirection() - Right();
    const int steps = Truncate(Length(right - left) * 100.0f);
    // With no steps there is nothing to draw from, and two equal ends would have no direction to
    // normalize.
    if (steps == 0)
        return std::nullopt;
    return left + 0.01f * static_cast<float>(RandomBelow(steps)) * Normalize(right - left);
}

} // namespace

void CKHudVitals::Health::SetAlarm(bool armed) const
{
    // A playing alarm is left alone, as restarting it on each call would keep it at its beginning.
    if (!armed || !IsCritical())
        alarm->Stop();
    else if (!alarm->IsPlaying())
        alarm->Restart(Playback::Loop);
}

void CKHudVitals::Health::Pulse(float dt)
{
    // Starting below zero keeps the bar lit for the first tenth of a second; later rounds begin at
    // 0, with the bar off.
    pulse = IsCritical() ? pulse + dt : kPulseAtRest;
    if (pulse > 1.0f)
        pulse = 0.0f;
}

void CKHudVitals::Health::Update(Vec2 aim)
{
    const bool blinkedOff = pulse >= 0.0f && pulse < 0.5f;
    bar.Update(aim, blinkedOff ? 0.0f : left / kWhole);
}

CKHudVitals::CKHudVitals(const CKInterface& screen)
    : hull{CKHudBar(screen, "l", kHullArc), HudSound("siren.wav")}, planet{CKHudBar(screen, "l2", kPlanetArc),
                                                                           HudSound("warning.wav")},
      shieldBar(screen, "g", kShieldArc)
{
}

void CKHudVitals::Take(const HullDamage& hit)
{
    if (settings.godMode)
        return;
    const float damage = kDamageFactor * hit.damage;
    // A negative hit is a repair: it passes by the armour and can't lift the hull above 100. A hit
    // of 10 at difficulty 0 costs 6.6 - 0.5 = 6.1.
    if (damage < 0.0f)
        hull.left = std::min(hull.left - damage, Health::kWhole);
    else
        hull.left -= std::max(damage - Armour(), 0.0f);
}

void CKHudVitals::Take(const PlanetDamage& hit)
{
    // The lower limit keeps a hit weaker than the armour from healing the planet.
    if (!settings.godMode)
        planet.left -= std::max(kDamageFactor * static_cast<float>(hit.damage) - PlanetArmour(), 0.0f);
}

void CKHudVitals::SetAlarms(bool armed)
{
    hull.SetAlarm(armed);
    planet.SetAlarm(armed);
    if (lightsOn && !(armed && hull.IsCritical())) {
        lightsOn = false;
        renderer.DisableLight(kRightLight);
        renderer.DisableLight(kLeftLight);
    }
}

void CKHudVitals::ShowBars(bool planetShown, bool shieldShown)
{
    planet.bar.shown = planetShown;
    shieldBar.shown = shieldShown;
}

void CKHudVitals::Pulse(float dt, bool lost)
{
    hull.Pulse(dt);
    if (hull.IsCritical()) {
        PulseLights();
        if (lost)
            ThrowSparks(dt);
    }
    planet.Pulse(dt);
}

void CKHudVitals::Update(Vec2 aim)
{
    hull.Update(aim);
    planet.Update(aim);
    shieldBar.Update(aim, shieldFraction);
}

// The glow crosses from right to left, and then flares up there.
void CKHudVitals::PulseLights()
{
    const bool crossing = hull.pulse >= 0.0f && hull.pulse < 0.5f;
    // While crossing, left rises from 0 to 1; at 0.5 it jumps to 2 and then falls back to 1 by the
    // end of the round.
    const float left = crossing ? 2.0f * hull.pulse : 3.0f - 2.0f * hull.pulse;
    SetAlarmLight(kRightLight, 0.1f, 1.0f - left);
    SetAlarmLight(kLeftLight, -0.1f, left);
    lightsOn = true;
}

void CKHudVitals::ThrowSparks(float dt)
{
    sparkTimer += dt;
    if (sparkTimer <= kShortestSparkPause + RandomUnit())
        return;
    // If no point is found, the timer keeps its value, so a later call can try again without a new
    // pause.
    if (const auto point = SparkPoint()) {
        sparkTimer = 0.0f;
        SmallExplosion{kSparkPool, *point}.Post();
        EnemyShot::PostDeathBlow();
    }
}
