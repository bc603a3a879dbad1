/*
 * Runs the briefing through its two states, loading and ready, and starts the mission on the first
 * input once it is ready.
 */
#include "screens/KLoading.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "screens/KElement.h"

bool AnyInput()
{
    // A mouse button counts when it is let go, whereas any `ActionKey` counts, pressed or
    // released.
    for (const MouseEvent& event : MouseEvent::Posted())
        if (event.kind == MouseEvent::Kind::Up)
            return true;
    return TypedCharacter::Posted().Any() || ActionKey::Posted().Any();
}

Status CKLoading::Init()
{
    TakeWindows("loading.int");
    CKElement(*this, "menu").SetTexture("init.tga");
    CKElement(*this, "continue").Hide();
    CKElement(*this, "exit").Hide();
    return Status::Ok;
}

Status CKLoading::Update(float dt)
{
    if (!IsShown())
        return Status::Ok;
    if (Failed(CKInterface::Update(dt)))
        return Report(Status::Fail);

    // Input that comes while the game is still loading is ignored, not kept for later.
    if (ready && AnyInput()) {
        // Cleared at once, so that more input during the fade into the game cannot ask for a
        // second start.
        SetReady(false);
        GameModeChange{GameModeChange::Step::StartGame}.Post();
        menuMusic.Stop();
        gameMusic.Play();
    }
    return Status::Ok;
}

void CKLoading::ShowLoading()
{
    SetCursor("hidden");
    CKElement(*this, "loading").SetVisible(true);
    SetReady(false);
}

void CKLoading::ShowReady()
{
    SetCursor("normal");
    CKElement(*this, "loading").Hide();
    SetReady(true);
}

void CKLoading::SetReady(bool on)
{
    // The flag and the "press" window change together, so the prompt is on view just when input
    // would be accepted.
    ready = on;
    CKElement(*this, "press").SetVisible(on);
}
