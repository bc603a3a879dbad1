/*
 * Turns finished shapes into the files of a model: a mesh in .a3d and, in .adf, the description
 * that gives its parts their textures and effects. PutMesh writes the first and hands back the
 * second, which PutModel passes straight on to PutDescription; PutPlain does both for a single
 * ready-made node. PutShieldedShip adds a bubble as a second model, and PutFlashSkin writes a thin
 * skin to lie over a hull.
 */
#include "tools/bake/ships/Models.h"

#include <algorithm>

namespace bake::ships {

namespace {

constexpr float kSkinGap = 0.004f;
constexpr float kBubbleClearance = 1.08f;
constexpr Vec2 kBubbleRepeats{6, 3};

// An ellipsoid round the whole of a shape, with its poles at nose and tail.
Mesh BubbleAround(const Shape& shape)
{
    const Box bounds = shape.Bounds();
    // Drawing the half extents 30 percent towards one common size rounds the bubble off: 8, 4 and
    // 2 become about 7.25, 4.45 and 3.05. It also keeps a flat shape from dividing by zero below.
    const Vec3 proportions = glm::mix(bounds.halfExtent, Vec3(Length(bounds.halfExtent) * 0.6f), 0.3f);
    float reach = 0.0f;
    // Divided by the proportions, the ellipsoid becomes a sphere, and the farthest corner gives
    // its radius. Halos are not measured.
    for (const Face& face : shape.faces)
        for (const Corner& corner : face.corners)
            reach = std::max(reach, Length((corner.position - bounds.centre) / proportions));

    // The turn comes first, to bring the poles onto x before the proportions stretch the axes.
    Mesh bubble = Mesh::Sphere(reach * kBubbleClearance, 28, 14)
                      .Transformed(Matrix::RotationY(kPi / 2) * Matrix::Scaling(proportions) *
                                   Matrix::Translation(bounds.centre));
    for (MeshVertex& vertex : bubble.vertices)
        vertex.uv *= kBubbleRepeats;
    return bubble;
}

} // namespace

Description PutMesh(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging)
{
    MeshNode hull{rigging.part, shape.Lit().Surfaces(rigging.tile)};
    // With no boxes asked for, the part is also described as not collidable.
    if (rigging.boxes > 0)
        hull.boxes = shape.HuggingBoxes(rigging.boxes);
    for (Box& box : hull.boxes)
        box.halfExtent += rigging.margin;

    Description description(name + ".a3d");
    description.Part(rigging.part, {.textures = {"hull_plating.tga"},
                                    .effect = "hull.fx",
                                    .collidable = rigging.boxes > 0,
                                    .layer = rigging.layer});
    if (!shape.halos.empty()) {
        // A child, so that it turns with the hull, and with a point for a box, so that it adds nothing to its
        // size.
        hull.children.push_back({"halos", shape.Halos(), {{shape.Bounds().centre, Vec3(0.0f)}}});
        // The name has to stay the same as that of the child node above.
        description.Part("halos", {.textures = {"hull_glow.tga"},
                                   .effect = "hull_halo.fx",
                                   .translucent = true,
                                   .layer = rigging.layer});
    }
    oven.Put("Objects/" + name + ".a3d", MeshFile({hull}));
    return description;
}

void PutDescription(const Oven& oven, const std::string& name, const Description& description)
{
    oven.Put("Objects/" + name + ".adf", description.Text());
}

void PutModel(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging)
{
    PutDescription(oven, name, PutMesh(oven, name, shape, rigging));
}

void PutPlain(const Oven& oven, const std::string& name, const MeshNode& node, const Material& material)
{
    oven.Put("Objects/" + name + ".a3d", MeshFile({node}));
    PutDescription(oven, name, Description(name + ".a3d").Part(node.name, material));
}

void PutShieldedShip(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging)
{
    PutModel(oven, name, shape, rigging);
    PutPlain(oven, name + "_sh", {rigging.part, BubbleAround(shape)},
             {.textures = {"shell_cells.tga"},
              .effect = "shell_bubble.fx",
              .translucent = true,
              .vertexEffect = "movingtex 0.05,0.3"});
}

void PutFlashSkin(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging)
{
    // The skin is sent to the device anew in every frame, so it leaves the small faces out.
    const float grain = Length(shape.Bounds().halfExtent) * 0.022f;
    Mesh skin = shape.Coarse(grain * grain).Surfaces(rigging.tile * 0.5f);
    // Lifts the skin off the hull, as surfaces in the same place would flicker through each other.
    // The cap applies from a half diagonal of about 1.2 upwards; at 0.5 the grain is 0.011 and the
    // gap 0.00165.
    for (MeshVertex& vertex : skin.vertices)
        vertex.position += vertex.normal * std::min(grain * 0.15f, kSkinGap);
    PutPlain(oven, name, {rigging.part, skin},
             {.textures = {"shell_crackle.tga"},
              .effect = "shell_skin.fx",
              .translucent = true,
              .layer = rigging.layer,
              .vertexEffect = "movingtex 1.3,0.7"});
}

} // namespace bake::ships
