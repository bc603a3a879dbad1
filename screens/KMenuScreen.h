#pragma once

#include "screens/KElement.h"

// What the menus have in common: a layout, decorations that shimmer by hopping a pixel up and down, and
// controls whose clicks arrive by name. A hidden menu does nothing at all.
class CKMenuScreen : public CKInterface {
public:
    Status Init() override;
    Status Update(float dt) override;

protected:
    // The shimmer may hold still for the menu's first second on view.
    enum class Shimmer { AtOnce, Delayed };

    CKMenuScreen(std::string_view layout, Shimmer shimmer);

    virtual void OnClick(std::string_view control) = 0;

    // Requests to the screen manager, which carry the pointer over to the next screen.
    void GoTo(std::string_view screen) const;
    void GoBack() const;

private:
    void UpdateShimmer(float dt);

    std::string_view layout;
    std::vector<CKElement> decorations;
    float shimmerTimer;
    float shimmerSign = 1.0f;
};
