#pragma once

#include "Korvel/interface/KInterface.h"

// One row of the flare table.
struct CKFlareElement {
    std::string texture;
    int place; // 0 on the sun, 50 in the middle of the screen, 100 opposite the sun
    Vec2 sizeFactor;
    Argb color;
    Vec2 size; // whole pixels on this screen, before the factor
};

// The glare of the sun in the lens: a string of pictures along the line from the sun through the middle of
// the screen. It shows itself in every frame in which nobody reports the sun hidden, and its first picture
// flares up as the sun comes out.
class CKLensFlare final : public CKInterface {
public:
    // Fails, leaving the screen empty, if there is no flare table.
    Status Init() override;
    Status Update(float dt) override;

private:
    void Arrange(glm::ivec2 sunPixel);
    void Pulse(bool visibleNow);

    std::vector<CKFlareElement> flares; // one for each window
    bool lastVisible = false;
    float pulseSize = 1.0f;
    float pulseTime = 0.0f; // since the sun came or went
    float pulseRate = 0.0f;
};
