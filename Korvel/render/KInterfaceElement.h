#pragma once

#include "Korvel/core/KMath.h"
#include "Korvel/render/KTextureManager.h"
#include "platform/Vertex.h"

#include <array>
#include <span>
#include <string>

// What the interface pass draws: triangles in screen pixels with one effect and one texture. An element is
// queued anew in each frame and read when that frame is drawn; one that dies in between leaves the queue.
class CKInterfaceElement {
public:
    CKInterfaceElement() = default;
    CKInterfaceElement(const CKInterfaceElement&) = delete;
    CKInterfaceElement& operator=(const CKInterfaceElement&) = delete;
    virtual ~CKInterfaceElement();

    virtual std::span<const ScreenVertex> GetWorkVertices() const = 0;
    virtual std::span<const VertexIndex> GetIndices() const = 0;

    bool visible = true;
    std::string effectName; // without one nothing is drawn
    CKTextureSlot texture;  // without a name it is white
};

// Top left, top right, bottom right, bottom left.
using ScreenQuad = std::array<ScreenVertex, 4>;
constexpr std::array<VertexIndex, 6> kQuadIndices{0, 2, 1, 0, 3, 2};

// The quad that covers the pixels from `topLeft` up to `bottomRight`. Its corners are moved by half a pixel,
// so that a picture of the same size lands texel on pixel.
ScreenQuad MakeScreenQuad(Vec2 topLeft, Vec2 bottomRight, Vec2 uvTopLeft = Vec2(0.0f),
                          Vec2 uvBottomRight = Vec2(1.0f), Argb color = kWhite);
