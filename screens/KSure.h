#pragma once

#include "screens/KMenuScreen.h"

// The box that stands over a paused game and asks whether to leave it. It holds the game still for as long as
// it is shown, and runs on real time itself.
class CKSure final : public CKMenuScreen {
public:
    CKSure() : CKMenuScreen("sure.int", Shimmer::AtOnce) {}

    Status Update(float dt) override;

private:
    void OnClick(std::string_view control) override;
};
