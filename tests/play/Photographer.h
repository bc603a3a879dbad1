#pragma once

#include "tests/support/Screenshot.h"

#include <optional>

class Playthrough;

// Watches a battle and keeps a picture of its best moment: large ships well inside the frame, shots flying
// both ways, the planet behind them. Drawing is dear, so it draws only when a moment clearly beats the last.
class Photographer {
public:
    explicit Photographer(Playthrough& play) : play(play) {}

    // Between two frames. Runs a frame of its own if it takes a picture, but never past a banner.
    void Watch();

    const std::optional<Screenshot>& Best() const { return best; }

private:
    bool IsViewClear();

    Playthrough& play;
    std::optional<Screenshot> best;
    float bestMerit = 0.0f;
    float shieldCharge = 0.0f;
    float clearTime = 0.0f; // seconds
};
