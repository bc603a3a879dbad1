#pragma once

#include "screens/KMenuScreen.h"

// The first screen after the logo, and the one that every road leads back to. Besides its buttons it answers
// Esc, which leaves the program as "exit" does once it is let go. The menu must have seen the key go down as
// well, while it was on view: an Esc that skipped the logo, ended a name or left a game is often still held
// when the menu comes, and its release belongs to what it was pressed for.
class CKMainMenu final : public CKMenuScreen {
public:
    CKMainMenu() : CKMenuScreen("main.int", Shimmer::AtOnce) {}

    Status Update(float dt) override;
    // Hidden, the menu forgets that Esc went down.
    void Show(bool show) override;

private:
    void OnClick(std::string_view control) override;
    void ReadEscape();

    bool escapeDown = false; // since the menu was last shown
};
