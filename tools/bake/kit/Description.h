#pragma once

#include "Korvel/core/KMath.h"
#include "tools/bake/kit/Bytes.h"

#include <vector>

namespace bake {

enum class Layer { Main = 0, Far = 1, Near = 2 };

// How one part of an object is drawn.
struct Material {
    std::vector<std::string> textures;
    std::string effect;
    bool translucent = false;
    bool collidable = false;
    Layer layer = Layer::Main;
    std::string vertexEffect{}; // as the file has it: "anim 4,4,16"
};

// Writes an object description (".adf"), for families of objects too alike to be worth a file each by hand.
class Description {
public:
    // `kind` is a mesh file's name, "empty" or "particles".
    explicit Description(std::string_view kind);

    // The section of a mesh part or an emitter.
    Description& Part(std::string_view name, const Material& material);
    Description& Sprite(float halfSize, const Vec3& offset, bool randomRoll, const Material& material);
    Description& Beam(const Vec3& start, const Vec3& end, float halfWidth, const Material& material);
    // A further key of the section last begun.
    Description& Key(std::string_view key, std::string_view value);

    const Bytes& Text() const { return text; }

private:
    Description& Keys(const Material& material);

    Bytes text;
};

} // namespace bake
