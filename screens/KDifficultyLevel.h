#pragma once

#include "screens/KMenuScreen.h"

// The choice of difficulty, which is the last stop before the briefing.
class CKDifficultyLevel final : public CKMenuScreen {
public:
    CKDifficultyLevel() : CKMenuScreen("select.int", Shimmer::Delayed) {}

private:
    void OnClick(std::string_view control) override;
};
