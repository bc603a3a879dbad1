#pragma once

#include "screens/hud/KHudPart.h"

// The score, which goes on from the campaign's, with a bright copy laid over it for a moment after each gain.
class CKHudScore {
public:
    explicit CKHudScore(const CKInterface& screen);

    void Take(const Score& gain);
    void Update(Vec2 aim, float dt);

    int Points() const { return points; }
    void SetPoints(int total);

private:
    CKTextElement digits;
    CKTextElement highlight;

    int points = 0;
    float flashLeft = 0.0f; // seconds
};
