// The player's ship from outside and from within.
#include "tools/bake/ships/Player.h"

#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

// An alias, so that the pieces below take hull, trim and glow from the one livery in Player.h.
constexpr const Livery& l = kPlayerLivery;
constexpr Finish kGlass{Rgb(0x8A5A10), Finish::Kind::Polished};
constexpr Finish kMarking{Rgb(0xF08A24)};

// The camera looks down on it from behind, so the detail is on top. The guns hang beside the nose and the
// rocket pods halfway along the wings; the wings start far enough back to leave both in view.
Shape Interceptor()
{
    // Plating comes before the bands because Plated takes only four-sided faces, and a band can
    // cut them into three- or five-sided ones. Banding afterwards also carries the colour straight
    // across plates and seams.
    const Shape fuselage = Loft(kDecked,
                                {{-3.3f, 0.05f, 0.04f, -0.1f},
                                 {-2.4f, 0.28f, 0.17f, -0.04f},
                                 {-1.2f, 0.46f, 0.3f},
                                 {0.1f, 0.6f, 0.38f},
                                 {1.3f, 0.55f, 0.36f},
                                 {2.15f, 0.14f, 0.12f}},
                                l.hull)
                               .Plated(0.62f)
                               .Banded(kAcross, -0.09f, 0.09f, l.trim)
                               .Banded(kAlong, -3.4f, -2.95f, kMachinery);
    // The bands are measured from the ball's own centre, because At moves it only afterwards.
    // Moving it first would put them elsewhere on the glass.
    const Shape canopy = Ball(kGlass)
                             .Scaled({0.9f, 0.27f, 0.3f})
                             .Banded(kAlong, 0.2f, 0.27f, kSteel)
                             .Banded(kAlong, -0.42f, -0.37f, kSteel)
                             .At({-1.2f, 0, 0.27f});
    const Shape spine =
        Loft(kDecked,
             {{-0.45f, 0.17f, 0.12f, 0.36f}, {0.2f, 0.25f, 0.16f, 0.38f}, {1.5f, 0.17f, 0.08f, 0.34f}},
             kMachinery) +
        l.Vent({0.6f, 0, 0.535f}, 0.3f, 0.09f, 6);
    // Only the wing at positive y is built here; its twin comes from Paired below. The stripes run
    // aslant because their direction mixes x and y: the first covers -0.3x + y from 1.7 to 2.02,
    // so at x = 1 it lies between y = 2.0 and 2.32.
    const Shape wing = Wing({{{-0.75f, 0.45f, -0.05f}, 2.4f, 0.26f},
                             {{0.15f, 1.25f, -0.03f}, 1.5f, 0.2f},
                             {{0.55f, 2.1f, -0.08f}, 1.15f, 0.14f},
                             {{1.15f, 2.85f, -0.2f}, 0.65f, 0.08f}},
                            l.hull, kMachinery)
                           .Plated(0.55f)
                           .Banded({-0.3f, 1, 0}, 1.7f, 2.02f, l.trim)
                           .Banded({-0.3f, 1, 0}, 2.08f, 2.15f, kMarking);
    // The lamp is added after At and so is given in ship coordinates, while the loft is built
    // about its own axis and then moved out to the end of the wing.
    const Shape tip =
        Loft(kKeeled,
             {{0.1f, 0.01f, 0.01f}, {0.9f, 0.09f, 0.09f}, {1.8f, 0.09f, 0.09f}, {2.05f, 0.03f, 0.03f}},
             l.trim)
            .Banded(kAlong, 1.65f, 2.1f, l.glow)
            .At({0, 2.87f, -0.2f}) +
        l.Lamp({1.95f, 2.87f, -0.2f}, 0.24f);
    const Shape canard =
        Wing({{{-2.45f, 0.2f, -0.03f}, 0.75f, 0.08f}, {{-1.9f, 0.78f, 0.02f}, 0.24f, 0.03f}}, l.trim, kSteel);
    const Shape fin =
        Wing({{{0.75f, 0.82f, 0.35f}, 0.95f, 0.1f}, {{1.65f, 1.3f, 1.1f}, 0.42f, 0.04f}}, l.hull, kSteel)
            .Banded(kUp, 0.75f, 1.2f, l.trim);
    const Shape engine = l.Engine({2.15f, 0.72f, 0.1f}, 0.33f, 2.2f) +
                         Glow({2.75f, 0.72f, 0.1f}, {1, 0.36f, 0.36f}, l.glow.paint) +
                         l.Lamp({2.2f, 0.72f, 0.1f}, 0.5f);
    const Shape strip =
        Bar({{-2.3f, 0.25f, 0.04f}, {-1.2f, 0.42f, 0.14f}, {-0.3f, 0.5f, 0.2f}}, 0.025f, l.glow) +
        Bar({{1.56f, 1.2f, 0.01f}, {1.62f, 2.05f, -0.04f}}, 0.028f, l.glow);
    // Pieces on the centreline stay outside the brackets, since Paired adds a mirror image of
    // whatever it is given and would lay a second copy over them.
    const Shape ship = fuselage + canopy + spine + (wing + tip + canard + fin + engine + strip).Paired();
    // Small, and well back, to leave room below the aim point.
    return ship.Scaled({0.8f, 0.85f, 0.85f}).At({0.45f, 0, 0});
}

// The point that the pilot sees at (across, up), where a 4:3 picture runs from -1 to 1 both ways.
Vec3 InView(float across, float up, float distance)
{
    // The eye looks toward -x. Both offsets grow with distance, so a point keeps its place in the
    // picture however far off it is put. InView(1, 0, 0.8) gives about (-0.3, 0.70, -0.05).
    constexpr Vec3 kEye{0.5f, 0, -0.05f};
    return kEye + Vec3(-1.0f, across * 0.877f, up * 0.658f) * distance;
}

// Struts and coaming share this finish, so that they read as one frame.
constexpr Finish kFrame{Rgb(0x4A505A)};

// A dark screen with a bar graph, leaning toward the pilot.
Shape Gauge(const Vec3& centre, const std::vector<float>& levels, const Finish& ink)
{
    constexpr float kPitch = 0.011f, kHalfHeight = 0.019f;
    // One pitch more than there are bars leaves a full pitch free at either end. Four levels give
    // a half width of 0.0275, with bars at -0.0165, -0.0055, 0.0055 and 0.0165.
    const float halfWidth = kPitch * float(levels.size() + 1) / 2;
    Shape gauge = Block({-0.012f, 0, 0}, {0.01f, halfWidth + 0.008f, kHalfHeight + 0.008f}, kSteel) +
                  Block({-0.005f, 0, 0}, {0.005f, halfWidth, kHalfHeight}, kSoot);
    // The bars start 0.7 of the half height below the middle, and a level of 1 rises 1.4 of it,
    // ending as far above. Levels therefore belong between 0 and 1. The small x keeps the bars in
    // front of the dark screen.
    Vec3 foot(0.001f, -halfWidth, -kHalfHeight * 0.7f);
    for (const float level : levels) {
        foot.y += kPitch;
        gauge += Bar({foot, foot + kUp * level * kHalfHeight * 1.4f}, 0.003f, ink);
    }
    // The gauge is built round the origin and turned there before it is moved; turning it after At
    // would swing it away from its place.
    return gauge.Aimed({-1, 0, -0.6f}).At(centre);
}

// Thin canopy struts and a low coaming that keep to the edges, and run on far enough for the widest screen.
Shape Cockpit()
{
    // One side of the frame, from the bottom corner up to the middle of the top. The last point
    // lies at across = 0, so that the mirrored half meets it. The struts and clamps below pick
    // joints 1 and 4 by index, so a point added or removed here shifts them.
    const std::vector<Vec3> pillar{InView(0.74f, -1.05f, 0.8f), InView(0.92f, -0.7f, 0.8f),
                                   InView(1, -0.25f, 0.79f),    InView(1, 0.35f, 0.76f),
                                   InView(0.92f, 0.74f, 0.73f), InView(0.7f, 0.98f, 0.7f),
                                   InView(0, 1.04f, 0.7f)};
    // The steel line follows the same path drawn in slightly toward the x axis, which sets it off
    // from the thicker frame. The two side struts run out to across = 2, beyond the edge of a 4:3
    // picture.
    const Shape frame = Bar(pillar, 0.016f, kFrame, 6) +
                        Bar(pillar, 0.005f, kSteel).Scaled({1, 0.975f, 0.975f}) +
                        Bar({pillar[1], InView(2, -0.95f, 0.6f)}, 0.014f, kFrame, 6) +
                        Bar({pillar[4], InView(2, 1.1f, 0.6f)}, 0.014f, kFrame, 6);
    // A sleeve reaching 16% of the way to the neighbouring points on either side. It reads both
    // neighbours, so the joint can be neither the first nor the last of the pillar.
    const auto clamp = [&](size_t joint) {
        return Bar({glm::mix(pillar[joint], pillar[joint - 1], 0.16f), pillar[joint],
                    glm::mix(pillar[joint], pillar[joint + 1], 0.16f)},
                   0.025f, l.trim, 6);
    };
    // It starts at across = 0 so that the two halves join in the middle once paired.
    const Shape coaming = Wing({{InView(0, -0.82f, 0.95f), 0.45f, 0.07f},
                                {InView(0.3f, -0.83f, 0.95f), 0.45f, 0.07f},
                                {InView(0.44f, -0.93f, 0.92f), 0.42f, 0.06f},
                                {InView(0.8f, -0.96f, 0.88f), 0.4f, 0.06f},
                                {InView(2, -1.15f, 0.8f), 0.3f, 0.06f}},
                               kFrame, kMachinery)
                              .Plated(0.14f);
    // These points follow the edge of the coaming but lie a little higher and nearer to the eye,
    // so that the line is not buried in it.
    const Shape piping = Bar({InView(0, -0.805f, 0.9f), InView(0.3f, -0.815f, 0.9f),
                              InView(0.44f, -0.915f, 0.88f), InView(0.76f, -0.945f, 0.85f)},
                             0.002f, l.glow) +
                         Bar({InView(0.985f, -0.15f, 0.765f), InView(0.985f, 0.25f, 0.745f)}, 0.002f, l.glow);
    constexpr Finish kAmber{Rgb(0xFFA028), Finish::Kind::Glowing};
    // Paired applies to the amber gauge alone. The wide one sits in the middle and would otherwise
    // be doubled.
    const Shape gauges =
        Gauge(InView(0, -0.915f, 0.72f), {0.2f, 0.35f, 0.7f, 0.5f, 1, 0.8f, 0.4f, 0.6f, 0.3f, 0.2f}, l.glow) +
        Gauge(InView(0.2f, -0.925f, 0.72f), {0.25f, 0.5f, 0.75f, 1}, kAmber).Paired();
    return (frame + clamp(1) + clamp(4) + coaming + piping).Paired() + gauges;
}

} // namespace

void AddPlayerShip(Oven& oven)
{
    // The mesh is a plain cube, and the box listed beside it has the same centre and reach.
    oven.Add("Objects/player.a3d", [] {
        constexpr float kReach = 0.4f;
        return MeshFile(
            {{"player", Block({}, Vec3(kReach), l.hull).Surfaces(1.0f), {{Vec3(0.0f), Vec3(kReach)}}}});
    });
    // Model and skin are made from the same shape and rigging, so that the skin fits. Both batches
    // use the part name "hud" although their files differ.
    oven.AddBatch("hud", [&] {
        const Rigging rigging{.part = "hud", .tile = 0.5f, .boxes = 0, .layer = Layer::Near};
        PutModel(oven, "hud", Cockpit(), rigging);
        PutFlashSkin(oven, "hud_sh", Cockpit(), rigging);
    });
    oven.AddBatch("hud2", [&] {
        const Rigging rigging{.part = "hud", .tile = 6.0f, .boxes = 5, .layer = Layer::Near};
        PutModel(oven, "hud2", Interceptor(), rigging);
        PutFlashSkin(oven, "hud2_sh", Interceptor(), rigging);
    });
}

} // namespace bake::ships
