#pragma once

#include "Korvel/interface/KInterface.h"

// Whether a key went down or up, a character was typed or a mouse button was let go in this frame.
bool AnyInput();

// The briefing, behind which the world is built. Once that is ready it waits for a key, and the key starts
// the mission and its music.
class CKLoading final : public CKInterface {
public:
    Status Init() override;
    Status Update(float dt) override;

    // The notice that the world is being built, without a pointer.
    void ShowLoading();
    // The request for a key.
    void ShowReady();

private:
    void SetReady(bool on);

    bool ready = false;
};
