#pragma once

#include "platform/Lighting.h"
#include "platform/ShaderSource.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace platform {

// What the programs know of the scene. `version` changes whenever anything but `world` does.
struct SceneConstants {
    glm::mat4 world{1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec2 targetSize{1.0f};
    Lighting lighting;
    unsigned version = 1;
};

// A bit for each of `Lighting::points`.
using LightMask = unsigned;

// A linked GLSL program, which remembers what it has been told so that it is told nothing twice.
class Program {
public:
    // Null, with the compiler's complaints in `error`, if the code is faulty. Otherwise the new program is
    // left in use.
    static std::unique_ptr<Program> Link(const ProgramKey& key, const ShaderCode& code, std::string& error);

    void Use() const;

    // The program must be in use. Of the point lights it sees only those in `lights`.
    void Update(const SceneConstants& scene, LightMask lights);

private:
    struct Locations {
        int world, normalMatrix, view, projection, viewProjection, eye, targetSize;
        int ambient, toSun, sunColor, pointCount, points;
    };

    void FindUniforms(const ShaderCode& code);
    void SetView(const SceneConstants& scene) const;
    void SetWorld(const glm::mat4& world) const;
    void SetPointLights(const Lighting& lighting, LightMask lights) const;

    GlObject object{GlObject::Kind::Program};
    Locations at{};
    unsigned knownVersion = 0;
    LightMask knownLights = 0;
    glm::mat4 knownWorld{0.0f};
};

} // namespace platform
