#pragma once

#include "screens/hud/KHudPart.h"

// The countdowns: a ring of dots around the symbol of the running force field, and another around that of the
// time bonus. A symbol is shown in the frames in which its gauge is reported; the dots go with its last
// report.
class CKHudRings {
public:
    explicit CKHudRings(const CKInterface& screen);

    void BeginFrame() const;
    void Take(const Gauge& gauge);
    void Update(Vec2 aim) const;

private:
    struct Ring {
        void HideSymbols() const;
        void Update(Vec2 centre) const;

        std::vector<CKElement> symbols;
        std::vector<CKElement> dots; // clockwise from the top
        float fraction = 0.0f;
    };

    static void SwitchTime(Ring& running, Ring& other, float fraction);

    Ring field;
    Ring timeUp;
    Ring timeDown;
};
