#pragma once

#include "Korvel/interface/KWindow.h"

// Gives a control the sounds of the pointer entering it and of a click.
void AddButtonSounds(CKWindow& control);

// A window with three pictures of one size in one texture: normal, lit under the pointer, and pressed. What a
// click means is its screen's business.
class CKButton final : public CKWindow {
public:
    // Where each picture starts in the texture.
    struct Pictures {
        Vec2 normal;
        Vec2 lit;
        Vec2 pressed;
    };

    CKButton(std::string name, Vec2 size, const Pictures& pictures, Vec2 textureSize);

    void OnOver() override;
    void OnOut() override { SetState(ControlState::Normal); }
    void OnDown() override { SetState(ControlState::Pressed); }
    void OnUp() override;

private:
    void SetState(ControlState newState);

    Pictures pictures;
    ControlState state = ControlState::Normal;
};
