#pragma once

#include "tests/rig/HudGlimpse.h"

#include <deque>
#include <optional>

class Playthrough;

// Flies the ship of a playthrough for as long as it lives, the way a person would. It sees only the HUD, and
// that a quarter of a second late; it works the mouse and the keys, turns no faster than a wrist does, and
// its hand is not quite steady. It makes up for its slowness as people do, by knowing how far it has turned
// since and by expecting a target to keep its course.
//
// It takes over `beforeFrame`, and expects the first settings and the view from behind the ship. It draws no
// random numbers, so the same game is flown the same way.
class Autopilot {
public:
    explicit Autopilot(Playthrough& play);
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    ~Autopilot();

private:
    using Kind = HudGlimpse::Kind;

    // Directions are in radians to the right and down, summed over all the turning since the mission began.
    struct Memory {
        float time;
        HudGlimpse glimpse;
        Vec2 view;
        float pixelsPerRadian;

        Vec2 DirectionOf(const HudGlimpse::Mark& mark) const;
    };

    struct Target {
        HudGlimpse::Mark mark;
        Vec2 direction;
        Vec2 drift{0.0f}; // per second
        float age = 0.0f;
        float searchTime = 0.0f; // spent aiming at it in vain
    };

    // Everything that starts afresh with each mission.
    struct Mind {
        float time = 0.0f;
        std::deque<Memory> memories;
        std::optional<Target> target;
        Kind lastSought = Kind::Fighter;
        float idleTime = 0.0f;

        Vec2 heading{0.0f};
        Vec2 view{0.0f}; // trails the heading
        Vec2 countsOwed{0.0f};

        bool zoomed = false;
        float magnification = 1.0f;
        float zoomTime = 0.0f; // since the key was last pressed
        float alarm = 0.0f;    // rises with each hit and ebbs away
        std::optional<float> shieldTime;
    };

    void Fly(float dt);
    const Memory* Perceive(float dt);
    void Follow(const Memory& seen, float dt);
    void Choose(const Memory& seen);
    void Steer(float dt);
    void MoveHand(const Vec2& turn);
    bool IsWorthFiring(const Memory& seen) const;
    void HoldTriggers(bool hold);
    void WorkZoom(float dt);
    void WorkShield(const HudGlimpse& glimpse, float dt);

    Playthrough& play;
    Mind mind;
    bool firing = false;
};
