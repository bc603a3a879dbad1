/*
 * Shows each segment through its lit or its unlit window and moves the chosen one with the aim
 * point.
 */
#include "screens/hud/KHudBar.h"

CKHudBar::CKHudBar(const CKInterface& screen, const std::string& prefix, const Arc& arc)
    : lit(ElementRow(screen, prefix, kSegments)), unlit(ElementRow(screen, "_" + prefix, kSegments)), arc(arc)
{
}

void CKHudBar::Update(Vec2 aim, float fraction) const
{
    // Rounded up: 0.3 of eight is 2.4, so three are lit.
    const int litCount = LitMarks(fraction, kSegments);
    for (int i = 0; i < kSegments; ++i) {
        lit[i].SetVisible(shown && i < litCount);
        unlit[i].SetVisible(shown && i >= litCount);
        (i < litCount ? lit : unlit)[i].Place(aim + Scaled(arc[i]));
    }
}
