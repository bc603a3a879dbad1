/*
 * Keeps a window's quad as screen vertices and turns mouse calls into hooks and bus messages under
 * the window's name. `SetPosition` builds the quad; `Update` then lets the effect and the spin
 * change those same vertices before queueing them. Hit tests use only the position and size, so
 * neither effect, spin nor picture scale moves the area that takes the mouse.
 */
#include "Korvel/interface/KWindow.h"

#include "Korvel/audio/KSound.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/render/KGraphics.h"

#include <algorithm>

Vec2 InterfaceScale()
{
    return {settings.interfaceScaleX, settings.interfaceScaleY};
}

CKWindow::CKWindow(std::string name, Vec2 size, Vec2 textureOrigin, Vec2 textureSize)
    : name(std::move(name)), size(size), textureOrigin(textureOrigin), textureSize(textureSize)
{
}

CKWindow::CKWindow(std::string name, Vec2 size) : name(std::move(name)), active(false), size(size) {}

void CKWindow::SetPosition(Vec2 topLeft)
{
    position = topLeft;
    BuildQuad(textureOrigin);
}

void CKWindow::BuildQuad(Vec2 origin)
{
    textureOrigin = origin;
    const Vec2 texels = glm::max(textureSize, 1.0f); // a layout need not give a plain colour a texture size
    // A 32 pixel wide window at 64 in a texture 256 wide runs from u 0.25 to 0.375. `sizeScale`
    // stretches the quad but not this range.
    const Vec2 uv = origin / texels;
    const ScreenQuad quad = MakeScreenQuad(position / Divisor(), (position + sizeScale * size) / Divisor(),
                                           uv, uv + size / texels, color);
    workVertices.assign(quad.begin(), quad.end());
    indices.assign(kQuadIndices.begin(), kQuadIndices.end());
}

void CKWindow::SetSpin(bool on, float radiansPerSecond)
{
    spinning = on;
    spinSpeed = radiansPerSecond;
}

Status CKWindow::Update(float dt)
{
    // The effect works in place, so without a rebuild its changes pile up from frame to frame.
    if (vertexEffect) {
        vertexEffect->Update(dt);
        vertexEffect->ApplyToScreenVertices(workVertices, workVertices);
    }
    if (spinning)
        Spin(dt);
    renderer.QueueInterfaceQuad(*this);
    return Status::Ok;
}

void CKWindow::Spin(float dt)
{
    spinAngle += dt * spinSpeed;
    // The vertices are already divided, so the pivot must be too. `spinAngle` is the whole turn so
    // far, not this frame's share, which is why the quad has to start unturned.
    const Vec3 pivot((position + GetHalfSize()) / Divisor(), 0.0f);
    const Matrix turn = Matrix::RotationZ(spinAngle).WithOrigin(pivot);
    // The quad turns; a font's further glyphs keep their places.
    for (ScreenVertex& vertex : std::span(workVertices).first(std::min<size_t>(workVertices.size(), 4))) {
        const Vec3 turned = turn.TransformPoint(Vec3(vertex.x, vertex.y, 0.0f) - pivot);
        vertex.x = turned.x;
        vertex.y = turned.y;
    }
}

bool CKWindow::HitTest(glm::ivec2 point) const
{
    // The right and bottom edges are outside, so windows side by side never both claim a pixel: x
    // 10 with width 20 takes 10 to 29.
    const Vec2 p(point), end = position + size;
    return p.x >= position.x && p.x < end.x && p.y >= position.y && p.y < end.y;
}

bool CKWindow::MouseOver(glm::ivec2 point)
{
    if (!HitTest(point))
        return false;
    WindowEvent{WindowEvent::Kind::Over, name}.Post();
    OnOver();
    return true;
}

void CKWindow::MouseOut(glm::ivec2 point)
{
    // Nothing remembers whether the pointer was on the window before, so each call with it
    // elsewhere reports again.
    if (HitTest(point))
        return;
    WindowEvent{WindowEvent::Kind::Out, name}.Post();
    OnOut();
}

void CKWindow::MouseDown(int /*button*/)
{
    OnDown();
    WindowEvent{WindowEvent::Kind::Down, name}.Post();
}

void CKWindow::MouseUp(int button)
{
    OnUp();
    // `OnUp` answers every button, but only button 0 is reported as released.
    if (button == 0)
        WindowEvent{WindowEvent::Kind::Up, name}.Post();
}

void CKWindow::PlaySound(std::string_view role) const
{
    const auto found = names.find(role);
    if (found == names.end() || !found->second)
        return;
    found->second->Restart();
}
