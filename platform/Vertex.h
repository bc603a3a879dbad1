#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

// Eight bits a channel, 0xAARRGGBB.
using Argb = uint32_t;

constexpr Argb kWhite = 0xFFFFFFFF;

// Each channel keeps its low eight bits.
constexpr Argb MakeArgb(int alpha, int red, int green, int blue)
{
    return Argb(alpha & 0xFF) << 24 | Argb(red & 0xFF) << 16 | Argb(green & 0xFF) << 8 | Argb(blue & 0xFF);
}

using VertexIndex = uint16_t;

// A corner of a triangle in the scene. Mesh files store it exactly like this.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    Argb diffuse = kWhite;
    Argb specular = kWhite;
    glm::vec2 uv{0.0f};
    glm::vec2 uv2{0.0f};
};
static_assert(sizeof(MeshVertex) == 48);

// A corner given in pixels from the top left. Whole numbers are the centres of pixels.
struct ScreenVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 1.0f;
    float rhw = 1.0f;
    Argb diffuse = kWhite;
    glm::vec2 uv{0.0f};
};
static_assert(sizeof(ScreenVertex) == 28);
