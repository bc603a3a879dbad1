/*
 * Builds the text of an object description by appending, so the order of calls is the order in the
 * file. The constructor writes the object's kind; Part, Sprite and Beam each open a section and
 * finish it with the material's keys. A call to Key then extends whichever section came last.
 */
#include "tools/bake/kit/Description.h"

#include <fmt/core.h>

namespace bake {

Description::Description(std::string_view kind)
{
    Key("object", kind);
}

Description& Description::Part(std::string_view name, const Material& material)
{
    text += fmt::format("\n[{}]\n", name);
    return Keys(material);
}

Description& Description::Sprite(float halfSize, const Vec3& offset, bool randomRoll,
                                 const Material& material)
{
    // The values go by position, ahead of the keys: a half size of 0.5, an offset of (1.5, 2.5,
    // 3.5) and a random roll give "0.5 0.5" and "1.5 2.5 3.5 1".
    text += fmt::format("\n[sprite]\n{0} {0}\n{1} {2} {3} {4:d}\n", halfSize, offset.x, offset.y, offset.z,
                        randomRoll);
    return Keys(material);
}

Description& Description::Beam(const Vec3& start, const Vec3& end, float halfWidth, const Material& material)
{
    text += fmt::format("\n[autosprite2]\n{} {} {}\n{} {} {}\n{}\n", start.x, start.y, start.z, end.x, end.y,
                        end.z, halfWidth);
    return Keys(material);
}

Description& Description::Key(std::string_view key, std::string_view value)
{
    text += fmt::format("{}={}\n", key, value);
    return *this;
}

Description& Description::Keys(const Material& material)
{
    // The file counts textures from 1, so the order in the material decides the key.
    for (size_t stage = 0; stage < material.textures.size(); ++stage)
        Key(fmt::format("texturefile{}", stage + 1), material.textures[stage]);
    Key("effectfile", material.effect);
    Key("type", material.translucent ? "1" : "0");
    Key("collision", material.collidable ? "1" : "0");
    // The numbers of Layer go into the file as they are; renumbering the enum would change the
    // output.
    Key("glow", std::to_string(static_cast<int>(material.layer)));
    if (!material.vertexEffect.empty())
        Key("vertexeffect", material.vertexEffect);
    return *this;
}

} // namespace bake
