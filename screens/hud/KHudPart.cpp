/*
 * Small helpers shared by the HUD parts.
 */
#include "screens/hud/KHudPart.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KSettings.h"

#include <algorithm>

Vec2 ScreenCentre()
{
    return settings.ScreenSize() / 2;
}

int LitMarks(float fraction, int count)
{
    // Rounding up keeps one mark lit for any fraction above zero; the clamp covers fractions
    // outside 0..1.
    return std::clamp(Truncate(std::ceil(fraction * static_cast<float>(count))), 0, count);
}

CKSound* HudSound(std::string_view fileName)
{
    return audio.GetSound(fileName, SoundMode::Plain);
}
