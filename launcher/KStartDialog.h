#pragma once

#include "launcher/KOptionsDialog.h"

#include <optional>

enum class StartChoice {
    Start,
    Exit,
    Failed, // there was no window to ask in; the log says why
};

// The first thing the player sees: the game's picture over Start, Options and Exit. Opening it reads the
// settings file and probes the machine. It works without any game data.
class CKStartDialog {
public:
    explicit CKStartDialog(std::string_view title);

    // Nothing while the player has not chosen.
    std::optional<StartChoice> Frame();

private:
    std::unique_ptr<CKDialog> dialog;
    CKHardware hardware;
    std::optional<CKOptionsDialog> optionsDialog;
};

// Shows the dialog until the player has chosen.
StartChoice RunStartDialog(std::string_view title);
