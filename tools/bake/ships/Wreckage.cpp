// Wreckage is cut out of the ships themselves. hull_wreck.fx burns each piece back to a ragged, glowing edge.
#include "tools/bake/ships/Models.h"

#include <algorithm>

namespace bake::ships {

namespace {

struct Wreck {
    const char* name; // followed by the piece's number
    const char* part;
    Shape (*ship)();
    int pieces;
    float radius;
    size_t mostFaces; // the game keeps many copies of the smaller pieces
    bool fades = true;
};

constexpr Wreck kWrecks[]{
    {"big_gib", "gib", TypicalFlagship, 12, 1.6f, 900, false},
    {"destroyer1_gib", "destroyer", TypicalDestroyer, 9, 1.25f, 160},
    {"fighter1_gib", "fighter", TypicalFighter, 6, 0.5f, 60},
    {"fighter5_gib", "fighter", TypicalDrone, 8, 0.7f, 40},
    {"gib", "fighter", TypicalFighter, 6, 0.38f, 18},
};

// Places on the ship, each as far as can be from those before it and from the ship's extremities.
std::vector<Vec3> Breaks(const Shape& ship, int count)
{
    const Box bounds = ship.Bounds();
    std::vector<Vec3> places;
    const auto room = [&](const Face& face) {
        const Vec3 here = face.corners[0].position;
        float nearest = Length(bounds.halfExtent);
        for (const Vec3& place : places)
            nearest = std::min(nearest, Length(here - place));
        return nearest * (1.5f - Length((here - bounds.centre) / bounds.halfExtent));
    };
    while (std::ssize(places) < count)
        places.push_back(std::ranges::max(ship.faces, {}, room).corners[0].position);
    return places;
}

Mesh Fragment(const Shape& ship, const Vec3& place, const Wreck& wreck)
{
    // Moving to the middle of what is there gives a fuller piece than the place on the surface would.
    const Vec3 centre = glm::mix(place, ship.Cropped({place, Vec3(wreck.radius)}).Bounds().centre, 0.7f);
    Shape piece = ship.Cropped({centre, Vec3(wreck.radius)}).At(-centre);
    std::ranges::stable_sort(piece.faces, std::greater(), &Face::Area);
    piece.faces.resize(std::min(piece.faces.size(), wreck.mostFaces));

    // Fading takes over the vertex colour, so the brightness of the paint moves to the second coordinates.
    Mesh mesh = piece.Surfaces(wreck.radius * 3.0f);
    for (MeshVertex& vertex : mesh.vertices) {
        const bool wasLit = vertex.diffuse >> 24 > 0;
        vertex.uv2 = {1.0f / wreck.radius, wasLit ? 0.1f : float(vertex.diffuse >> 8 & 0xFF) / 255.0f};
        vertex.diffuse = kWhite;
    }
    return mesh;
}

void PutWreck(const Oven& oven, const Wreck& wreck)
{
    const Shape ship = wreck.ship().Lit();
    const Material material{.textures = {"hull_plating.tga"},
                            .effect = "hull_wreck.fx",
                            .vertexEffect = wreck.fades ? "movingtex 0,0" : ""};
    int number = 0;
    for (const Vec3& place : Breaks(ship, wreck.pieces))
        PutPlain(oven, wreck.name + std::to_string(++number), {wreck.part, Fragment(ship, place, wreck)},
                 material);
}

} // namespace

void AddWreckage(Oven& oven)
{
    for (const Wreck& wreck : kWrecks)
        oven.AddBatch(wreck.name, [&] { PutWreck(oven, wreck); });
}

} // namespace bake::ships
