#pragma once

#include "screens/hud/KHudBar.h"

// What a mission can be lost by, the player's hull and the planet's health, with their bars and that of the
// permanent shield. Either blinks and sounds its alarm when less than a quarter is left; a failing hull also
// sets two red lights pulsing in the cockpit.
class CKHudVitals {
public:
    explicit CKHudVitals(const CKInterface& screen);

    void Take(const HullDamage& hit);
    void Take(const PlanetDamage& hit);
    void Take(const Gauge& shieldEnergy) { shieldFraction = shieldEnergy.fraction; }

    // Brings the alarms in line with the damage, or with `armed` false switches them all off.
    void SetAlarms(bool armed);
    void ShowBars(bool planetShown, bool shieldShown);

    // Comes first in a frame, before this frame's damage is heard: the alarms pulse, and in a lost mission a
    // failing hull comes apart.
    void Pulse(float dt, bool lost);
    void Update(Vec2 aim);

    float Hull() const { return hull.left; }
    float PlanetHealth() const { return planet.left; }

private:
    struct Health {
        static constexpr float kWhole = 100.0f;
        static constexpr float kCritical = 25.0f;
        static constexpr float kPulseAtRest = -0.1f;

        bool IsCritical() const { return left < kCritical; }
        void SetAlarm(bool armed) const;
        void Pulse(float dt);
        void Update(Vec2 aim);

        CKHudBar bar;
        CKSound* alarm;
        float left = kWhole;
        float pulse = kPulseAtRest; // goes round from 0 to 1 while critical
    };

    void PulseLights();
    void ThrowSparks(float dt);

    Health hull;
    Health planet;
    CKHudBar shieldBar;
    float shieldFraction = 1.0f;
    float sparkTimer = 0.0f;
    bool lightsOn = false;
};
