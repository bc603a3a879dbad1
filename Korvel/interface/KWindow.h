#pragma once

#include "Korvel/core/KLoopEntity.h"
#include "Korvel/render/KInterfaceElement.h"
#include "Korvel/scene/KVertexEffect.h"

// The factors by which layouts are stretched on this screen.
Vec2 InterfaceScale();

// What the pointer is doing to a control.
enum class ControlState { Normal, Lit, Pressed };

// A picture on a screen, and the base of every control. It does not draw itself: `Update` queues it with the
// renderer. Its screen passes the mouse on to it, and it reports on the bus what the mouse did.
class CKWindow : public CKLoopEntity, public CKInterfaceElement {
public:
    // Shows `size` pixels from `textureOrigin` of a texture of `textureSize`, once it has been positioned.
    CKWindow(std::string name, Vec2 size, Vec2 textureOrigin, Vec2 textureSize);

    Status Update(float dt) override;

    // Of the top left corner. This rebuilds the quad, and only then do `color` and `sizeScale` show.
    void SetPosition(Vec2 topLeft);
    void SetVisible(bool show) { visible = show; }
    bool IsVisible() const { return visible; }
    void SetTexture(std::string_view fileName) { texture = CKTextureSlot(fileName); }

    // `Update` turns the quad as it finds it, so position a spinning window anew before each.
    void SetSpin(bool on, float radiansPerSecond);

    Vec2 GetPosition() const { return position; }
    Vec2 GetSize() const { return size; }
    Vec2 GetHalfSize() const { return size * 0.5f; }

    bool HitTest(glm::ivec2 point) const;

    // True, and reported, if the pointer is on the window.
    bool MouseOver(glm::ivec2 point);
    // Reported if it is not.
    void MouseOut(glm::ivec2 point);
    void MouseDown(int button);
    void MouseUp(int button);

    // How a control answers the mouse. A screen may also call these, which reports nothing.
    virtual void OnOver() {}
    virtual void OnOut() {}
    virtual void OnDown() {}
    virtual void OnUp() {}

    std::span<const ScreenVertex> GetWorkVertices() const override { return workVertices; }
    std::span<const VertexIndex> GetIndices() const override { return indices; }

    std::string name;
    bool active = true;     // takes the mouse
    float sizeScale = 1.0f; // of the picture, not of the area that takes the mouse
    Argb color = kWhite;
    float spinAngle = 0.0f;
    // The position and size are divided by the interface scale again, so the window keeps the pixel size of
    // its layout. To put such a window on a pixel, multiply that by the scale.
    bool scaledCoordinates = false;
    std::unique_ptr<CKVertexEffect> vertexEffect;

protected:
    // For controls that have no picture of their own.
    explicit CKWindow(std::string name, Vec2 size = Vec2(0.0f));

    // Shows the picture at this place in the texture from now on.
    void BuildQuad(Vec2 origin);
    // What positions are divided by on their way to the screen.
    Vec2 Divisor() const { return scaledCoordinates ? InterfaceScale() : Vec2(1.0f); }
    // From its start; nothing if `names` has no such sound.
    void PlaySound(std::string_view role) const;

    std::vector<ScreenVertex> workVertices;
    std::vector<VertexIndex> indices;

private:
    void Spin(float dt);

    Vec2 position{0.0f};
    Vec2 size;
    Vec2 textureOrigin{0.0f};
    Vec2 textureSize{0.0f};
    bool spinning = false;
    float spinSpeed = 0.0f;
};
