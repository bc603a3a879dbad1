#pragma once

#include "Korvel/interface/KInterface.h"

class CKTextBox;

// The full-screen pictures outside the menus: the logo, and the closing picture with its typed text. The
// screen manager updates it only while one of them is due.
class CKSplash final : public CKInterface {
public:
    // Begins with the logo.
    Status Init() override;

    void ShowFinal();
    bool IsTyping() const;

private:
    CKTextBox* text = nullptr;
};
