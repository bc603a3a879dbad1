#pragma once

// What the parts of the HUD share. The HUD keeps its size in pixels on any screen, because its windows divide
// their positions by the interface scale. Whatever is to land on a pixel, or lie some pixels from the aim
// point, is therefore `Scaled` first.

#include "Korvel/audio/KSound.h"
#include "Korvel/messages/KHudMessages.h"
#include "screens/KElement.h"

inline Vec2 Scaled(Vec2 pixels)
{
    return pixels * InterfaceScale();
}

// In plain pixels.
Vec2 ScreenCentre();

// How many of `count` marks stand for the fraction. The last stays lit until nothing at all is left.
int LitMarks(float fraction, int count);

CKSound* HudSound(std::string_view fileName);
