// Measuring and cutting shapes with boxes.
#include "tools/bake/ships/Shape.h"

#include <algorithm>

namespace bake::ships {

namespace {

constexpr int kCutsTried = 8; // on each axis

Vec3 Axis(int index)
{
    Vec3 axis(0.0f);
    axis[index] = 1.0f;
    return axis;
}

// Cuts each face and drops those wholly beyond the plane. The cut is left open, and halos are not
// carried over.
Shape Below(const Shape& shape, const Vec3& normal, float offset)
{
    Shape kept;
    for (const Face& face : shape.faces)
        if (Face piece = face.Clipped(normal, offset); !piece.corners.empty())
            kept.faces.push_back(std::move(piece));
    return kept;
}

// An eighth of the box's true volume, which is enough because the results are only compared with
// one another.
float Volume(const Shape& shape)
{
    const Vec3 half = shape.Bounds().halfExtent;
    return half.x * half.y * half.z;
}

// A piece of a shape, with the cut that would rid its box of the most empty space.
struct Piece {
    // Tries seven cuts on each of the three axes and keeps the best, together with both halves.
    explicit Piece(const Shape& shape) : box(shape.Bounds())
    {
        const float volume = Volume(shape);
        for (int axis = 0; axis < 3; ++axis)
            for (int cut = 1; cut < kCutsTried; ++cut) {
                // Cut 1 lies three quarters of the half extent below the centre, cut 4 at the
                // centre, and cut 7 three quarters above.
                const float at =
                    box.centre[axis] + box.halfExtent[axis] * (2.0f * float(cut) / kCutsTried - 1.0f);
                Shape below = Below(shape, Axis(axis), at), above = Below(shape, -Axis(axis), -at);
                const float gained = volume - Volume(below) - Volume(above);
                // Starting from a gain of 0, only a cut that saves space is stored. Without one,
                // both halves stay empty and the piece must not be split.
                if (gained > gain && !below.faces.empty() && !above.faces.empty()) {
                    gain = gained;
                    low = std::move(below);
                    high = std::move(above);
                }
            }
    }

    Box box;
    float gain = 0.0f;
    Shape low, high;
};

} // namespace

Box Shape::Bounds() const
{
    // An empty shape has no first corner to start from.
    if (faces.empty())
        return {Vec3(0.0f), Vec3(0.0f)};
    Vec3 low = faces[0].corners[0].position, high = low;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Shape Shape::Cropped(const Box& box) const
{
    Shape kept = *this;
    for (int axis = 0; axis < 3; ++axis) {
        kept = Below(kept, Axis(axis), box.centre[axis] + box.halfExtent[axis]);
        // The lower side is the same cut with its direction negated. For a centre of 2 and a half
        // extent of 1, the pair keeps p <= 3 and -p <= -1.
        kept = Below(kept, -Axis(axis), box.halfExtent[axis] - box.centre[axis]);
    }
    return kept;
}

std::vector<Box> Shape::HuggingBoxes(int count) const
{
    // Splits whichever piece gains most until there are enough. It stops early when no cut helps,
    // so there may be fewer boxes than asked for, but there is at least one.
    std::vector<Piece> pieces{Piece(*this)};
    while (std::ssize(pieces) < count) {
        const auto loosest = std::ranges::max_element(pieces, {}, &Piece::gain);
        if (loosest->gain <= 0.0f)
            break;
        // Taken out first, because the next line overwrites the piece whose halves are still
        // needed, and emplace_back may move the vector's storage.
        const Piece whole = std::move(*loosest);
        *loosest = Piece(whole.low);
        pieces.emplace_back(whole.high);
    }

    std::vector<Box> boxes;
    boxes.reserve(pieces.size());
    for (const Piece& piece : pieces)
        boxes.push_back(piece.box);
    return boxes;
}

} // namespace bake::ships
