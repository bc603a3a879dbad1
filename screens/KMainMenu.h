#pragma once

#include "screens/KMenuScreen.h"

// The first screen after the logo, and the one that every road leads back to.
class CKMainMenu final : public CKMenuScreen {
public:
    CKMainMenu() : CKMenuScreen("main.int", Shimmer::AtOnce) {}

private:
    void OnClick(std::string_view control) override;
};
