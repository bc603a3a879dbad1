/*
 * Shows one picture window with two textures, the logo first and the closing picture later.
 */
#include "screens/KSplash.h"

#include "Korvel/core/KStrings.h"
#include "Korvel/interface/KTextBox.h"
#include "screens/KElement.h"

Status CKSplash::Init()
{
    TakeWindows("splash.int");
    SetCursor("hidden");
    CKElement(*this, "splash").SetTexture("logo.jpg");
    text = FindWindow<CKTextBox>("text");
    return Status::Ok;
}

void CKSplash::ShowFinal()
{
    CKElement(*this, "splash").SetTexture("final.tga");
    // Without a text window the picture still changes, and IsTyping stays false.
    if (!text)
        return;
    text->SetVisible(true);
    text->SetText(stringTable["final"]);
    text->typing = true;
    text->typeSound = false;
}

bool CKSplash::IsTyping() const
{
    return text && text->IsTyping();
}
