#pragma once

#include "screens/hud/KHudPart.h"

// Eight segments along an arc around the aim point, each with a lit and an unlit window.
class CKHudBar {
public:
    static constexpr int kSegments = 8;
    // The segments' top left corners from the aim point, lowest first.
    using Arc = std::array<Vec2, kSegments>;

    // The unlit windows are named like the lit ones, with "_" in front.
    CKHudBar(const CKInterface& screen, const std::string& prefix, const Arc& arc);

    void Update(Vec2 aim, float fraction) const;

    bool shown = true;

private:
    std::vector<CKElement> lit;
    std::vector<CKElement> unlit;
    Arc arc;
};
