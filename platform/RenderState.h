#pragma once

#include <cstdint>

namespace platform {

constexpr int kTextureUnits = 4;

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, InvSrcAlpha, SrcColor, InvSrcColor, DestColor };

// The new pixel times `source`, plus the old one times `destination`.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;

    bool operator==(const Blend&) const = default;
};

constexpr Blend kNoBlend;
constexpr Blend kAdditive{BlendFactor::SrcAlpha, BlendFactor::One};

// A front face is clockwise on screen.
enum class Cull : uint8_t { None, Back, Front };

// Where a pixel's colour, or its alpha, comes from. `Modulate` is the first texture times the vertex.
enum class Combine : uint8_t { Texture, Vertex, Modulate, One };

// What the second texture, read at the second coordinates, then does to the colour.
enum class SecondStage : uint8_t { Off, Modulate, Add };

enum class Address : uint8_t { Wrap, Clamp };
enum class Filter : uint8_t { Point, Linear, Trilinear, Anisotropic };

// GLSL that an effect has left with the device.
enum class ShaderId : uint16_t { None };

// Everything about how triangles are drawn, but for their textures, matrices and lights.
struct RenderState {
    Blend blend = kNoBlend;
    bool depthTest = false;
    bool depthWrite = false; // only while testing
    Cull cull = Cull::None;
    bool lighting = false; // the light at a vertex takes the place of its colour
    Combine color = Combine::Modulate;
    Combine alpha = Combine::Modulate;
    SecondStage stage1 = SecondStage::Off;
    Address address = Address::Wrap;
    Filter filter = Filter::Trilinear;
    ShaderId shader = ShaderId::None;

    bool operator==(const RenderState&) const = default;
};

} // namespace platform
