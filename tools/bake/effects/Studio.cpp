/*
 * Turns requests for lights into materials and into jobs for the oven. Still is the base of the
 * material methods: it names the texture after motif and hue and orders it on first use, and
 * Played and Drifting add a vertex effect to its result. The Add methods give the oven a path and
 * a job that makes the contents.
 */
#include "tools/bake/effects/Studio.h"

#include <fmt/core.h>

namespace bake::effects {

namespace {

Picture PaintSheet(const Motif& motif, const Vec3& hue)
{
    // Painted ahead of the rest because its size sets the sheet's grid.
    const Picture first = motif.paint(hue, 0.0f);
    Picture sheet(first.Width() * motif.columns, first.Height() * motif.rows, Vec4(0.0f));
    sheet.Paste(first, 0, 0);
    // The last cell keeps the sheet's clear fill: of 4 by 4 cells, 1 to 14 are painted here, up to
    // time 14/15. A motif of one cell gets 0 and skips the loop.
    const int last = motif.columns * motif.rows - 1;
    for (int cell = 1; cell < last; ++cell)
        sheet.Paste(motif.paint(hue, float(cell) / float(last)), cell % motif.columns * first.Width(),
                    cell / motif.columns * first.Height());
    return sheet;
}

} // namespace

Material Studio::Still(const Motif& motif, const Hue& hue, std::string_view effect)
{
    const std::string texture = fmt::format("light_{}_{}", motif.name, hue.name);
    if (ordered.insert(texture).second)
        AddTexture(texture, motif, hue);
    return {.textures = {texture + ".tga"}, .effect = std::string(effect), .translucent = true};
}

Material Studio::Played(const Motif& motif, const Hue& hue, std::string_view effect, float seconds)
{
    // An animation is over as soon as it reaches its last cell.
    const float rate = float(motif.columns * motif.rows - 1) / seconds;
    // The rate counts steps, not cells: 16 cells in half a second make 15 / 0.5 = 30 a second.
    Material material = Still(motif, hue, effect);
    material.vertexEffect = fmt::format("anim {},{},{:.2f}", motif.columns, motif.rows, rate);
    return material;
}

Material Studio::Drifting(const Motif& motif, const Hue& hue, std::string_view effect, float speed)
{
    Material material = Still(motif, hue, effect);
    material.vertexEffect = fmt::format("movingtex {},0", speed);
    return material;
}

void Studio::AddTexture(std::string_view name, const Motif& motif, const Hue& hue)
{
    oven.Add(fmt::format("Textures/{}.tga", name), [=] { return PaintSheet(motif, hue.color).Tga(); });
}

void Studio::AddObject(std::string_view name, const Description& description)
{
    oven.Add(fmt::format("Objects/{}.adf", name), [=] { return description.Text(); });
}

void Studio::AddMeshObject(std::string_view name, std::string_view part, const Mesh& mesh,
                           const Material& material)
{
    const std::string file = fmt::format("light_{}.a3d", name);
    oven.Add("Objects/" + file, [node = MeshNode{std::string(part), mesh}] { return MeshFile({node}); });
    AddObject(name, Description(file).Part(part, material));
}

} // namespace bake::effects
