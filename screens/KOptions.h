#pragma once

#include "screens/KMenuScreen.h"

// The settings that can be changed while the game runs: the two volumes and the mouse speed in six steps, and
// two switches for the controls. A change acts at once, and reaches the file when the program ends.
class CKOptions final : public CKMenuScreen {
public:
    CKOptions() : CKMenuScreen("options.int", Shimmer::Delayed) {}

    void Show(bool show) override;

private:
    void OnClick(std::string_view control) override;
    void ShowSettings() const;
};
