/*
 * Takes dying elements out of the renderer's queue and builds textured screen rectangles.
 */
#include "Korvel/render/KInterfaceElement.h"

#include "Korvel/render/KGraphics.h"

CKInterfaceElement::~CKInterfaceElement()
{
    renderer.Withdraw(*this);
}

ScreenQuad MakeScreenQuad(Vec2 topLeft, Vec2 bottomRight, Vec2 uvTopLeft, Vec2 uvBottomRight, Argb color)
{
    const auto corner = [color](float x, float y, float u, float v) {
        // A picture from 0 to 1024 gets corners at -0.5 and 1023.5. The texture coordinates stay
        // as given, so only the position shifts.
        return ScreenVertex{.x = x - 0.5f, .y = y - 0.5f, .diffuse = color, .uv = {u, v}};
    };
    return {
        corner(topLeft.x, topLeft.y, uvTopLeft.x, uvTopLeft.y),
        corner(bottomRight.x, topLeft.y, uvBottomRight.x, uvTopLeft.y),
        corner(bottomRight.x, bottomRight.y, uvBottomRight.x, uvBottomRight.y),
        corner(topLeft.x, bottomRight.y, uvTopLeft.x, uvBottomRight.y),
    };
}
