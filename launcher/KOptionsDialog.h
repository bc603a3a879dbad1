#pragma once

#include "launcher/KDialog.h"
#include "launcher/KStartOptions.h"

// Shows a `CKStartOptions` in a modal dialog. OK confirms them; Cancel, Esc and closing the window do not.
class CKOptionsDialog {
public:
    CKOptionsDialog(CKDialog& owner, const CKHardware& hardware);

    // False once the dialog has ended, or if it could not be opened.
    bool Frame();

private:
    void ShowPresets();
    void ShowVideo();
    void ShowSpecialEffects();
    void ShowControls();
    void ShowAudio();

    std::unique_ptr<CKDialog> dialog;
    CKStartOptions options;
};
