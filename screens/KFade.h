#pragma once

#include "Korvel/interface/KInterface.h"

// The black overlay that covers a change of screens. It tells the bus when it covers everything and when it
// has cleared, each in the update after the one that drew it so. It keeps its own count, so the notices come
// even if the layout gives it nothing to draw.
class CKFade final : public CKInterface {
public:
    Status Init() override;
    Status Update(float dt) override;

    // Each shows the overlay and starts from the far end, whatever was under way.
    void FadeIn();
    void FadeOut();

    bool IsFading() const { return state != State::Idle; }

private:
    enum class State { Idle, FadingIn, FadingOut };

    void Advance(float dt);

    CKMovingTexEffect* effect = nullptr;
    State state = State::Idle;
    float cover = 1.0f; // 0 clear, 1 black
};
