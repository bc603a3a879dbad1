/*
 * Drives a menu frame by frame: the layout is taken once, then each frame on view moves the
 * decorations, updates the interface and passes every mouse release on a window to OnClick.
 */
#include "screens/KMenuScreen.h"

#include "Korvel/messages/KScreenMessages.h"

namespace {

constexpr int kDecorations = 24;
constexpr float kShimmerStep = 0.05f; // seconds
constexpr float kShimmerDelay = 0.99f;

} // namespace

// Delayed starts the clock at -0.99, so the first hop waits until more than 1.04 seconds have been
// counted.
CKMenuScreen::CKMenuScreen(std::string_view layout, Shimmer shimmer)
    : layout(layout), shimmerTimer(shimmer == Shimmer::Delayed ? -kShimmerDelay : 0.0f)
{
}

Status CKMenuScreen::Init()
{
    TakeWindows(layout);
    decorations = ElementRow(*this, "s", kDecorations);
    return Status::Ok;
}

Status CKMenuScreen::Update(float dt)
{
    if (!IsShown())
        return Status::Ok;

    UpdateShimmer(dt);
    if (Failed(CKInterface::Update(dt)))
        return Report(Status::Fail);
    for (const WindowEvent& event : WindowEvent::Posted())
        if (event.kind == WindowEvent::Kind::Up)
            OnClick(event.window);
    return Status::Ok;
}

void CKMenuScreen::UpdateShimmer(float dt)
{
    shimmerTimer += dt;
    if (shimmerTimer <= kShimmerStep)
        return;
    shimmerTimer = 0.0f;
    // Flipped before the move, so the hops run -1, +1, -1 and the decorations never drift.
    shimmerSign = -shimmerSign;
    for (const CKElement& decoration : decorations)
        decoration.MoveBy({0.0f, shimmerSign});
}

void CKMenuScreen::GoTo(std::string_view screen) const
{
    ChangeInterface{screen, GetCursorPosition()}.Post();
}

void CKMenuScreen::GoBack() const
{
    ReturnInterface{GetCursorPosition()}.Post();
}
