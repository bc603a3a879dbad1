#pragma once

#include "screens/hud/KHudPart.h"

// The arrows that point from a circle around the aim point to what is out of view. One whose ship is a threat
// blinks between its own look and an alarmed one.
class CKHudIndicators {
public:
    explicit CKHudIndicators(const CKInterface& screen);

    void BeginFrame();
    void Take(const EdgeIndicator& indicator);
    void Update(Vec2 aim, float dt);

private:
    // The arrows for one kind of thing. Reports beyond their number go without.
    struct Quiver {
        std::vector<CKElement> arrows;
        std::vector<CKElement> alarmedArrows; // none for bonuses
        std::vector<EdgeIndicator> reports{};
    };

    void PointArrows(const Quiver& quiver, Vec2 aim) const;

    std::array<Quiver, 4> quivers; // by `EdgeIndicator::Kind`
    float blinkClock = 0.0f;
};
