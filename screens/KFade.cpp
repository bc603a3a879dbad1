/*
 * Moves the cover between clear and black a step at a time in `Update`, from the start that
 * `FadeIn` or `FadeOut` sets, and passes it to the window as alpha.
 */
#include "screens/KFade.h"

#include "Korvel/messages/KHudMessages.h"

#include <algorithm>

namespace {

constexpr float kOpaque = 255.0f;
constexpr float kDuration = kOpaque / 700.0f; // seconds

} // namespace

Status CKFade::Init()
{
    TakeWindows("fade.int");
    SetCursor("hidden");
    const CKWindow* window = FindWindow("fade");
    effect = window ? dynamic_cast<CKMovingTexEffect*>(window->vertexEffect.get()) : nullptr;
    return Status::Ok;
}

void CKFade::FadeIn()
{
    // `Update` returns early while the overlay is hidden, so without this nothing would fade and
    // no notice would come.
    Show(true);
    state = State::FadingIn;
    cover = 0.0f;
}

void CKFade::FadeOut()
{
    Show(true);
    state = State::FadingOut;
    cover = 1.0f;
}

Status CKFade::Update(float dt)
{
    if (!IsShown())
        return Status::Ok;
    Advance(dt);
    if (effect)
        effect->SetAlpha(cover * kOpaque);
    return Report(CKInterface::Update(dt));
}

void CKFade::Advance(float dt)
{
    if (state == State::Idle)
        return;
    const bool covering = state == State::FadingIn;
    if (covering ? cover >= 1.0f : cover <= 0.0f) {
        state = State::Idle;
        (covering ? kFadedIn : kFadedOut).Post();
    } else {
        // A dt of 0.1 moves the cover by about 0.27; the clamp keeps a long frame from passing the
        // end.
        cover = std::clamp(cover + (covering ? dt : -dt) / kDuration, 0.0f, 1.0f);
    }
}
