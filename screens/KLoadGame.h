#pragma once

#include "screens/KMenuScreen.h"

// The mission list: a slot for each mission, of which those that are open can be clicked.
class CKLoadGame final : public CKMenuScreen {
public:
    CKLoadGame() : CKMenuScreen("load.int", Shimmer::Delayed) {}

    Status Init() override;
    // Opens and closes the slots as the campaign stands.
    void Show(bool show) override;

private:
    void RefreshSlots();
    void OnClick(std::string_view control) override;

    std::vector<CKTextElement> slots;
};
