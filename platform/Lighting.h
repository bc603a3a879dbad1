#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace platform {

// Light 0 is the sun; 1 to 7 are point lights.
constexpr int kLightCount = 8;

// Light from infinitely far away. `ambient` is the share that reaches a surface whichever way it faces.
struct DirectionalLight {
    glm::vec3 direction{0.0f}; // the way it travels, of any length
    glm::vec3 diffuse{0.0f};
    glm::vec3 ambient{0.0f};
};

// Light divided by `attenuation` times the distance, and none at all beyond `range`.
struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 diffuse{0.0f};
    glm::vec3 ambient{0.0f};
    float range = 0.0f;
    float attenuation = 1.0f;
};

// All the light in a scene. Every surface is white and matte; its colour comes from its texture.
struct Lighting {
    glm::vec3 ambient{128.0f / 255.0f};
    DirectionalLight sun;
    std::array<std::optional<PointLight>, kLightCount - 1> points;
};

} // namespace platform
