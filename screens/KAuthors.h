#pragma once

#include "screens/KMenuScreen.h"

// A page that says who made the game. All of it is in the layout.
class CKAuthors final : public CKMenuScreen {
public:
    CKAuthors() : CKMenuScreen("authors.int", Shimmer::Delayed) {}

private:
    void OnClick(std::string_view control) override
    {
        if (control == "menu")
            GoBack();
    }
};
