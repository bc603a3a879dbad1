/*
 * Feeds a particle emitter hand-picked time steps and checks the mesh it builds. Make attaches an
 * emitter with the test's recipe to the fixture's object, and the test then updates it, mostly
 * through that object, and reads back counts, corners, colours and texture coordinates. Each quad
 * is four vertices and six indices, so index counts tell how many quads are drawn. Particles and
 * leftover time carry over from one update to the next, so the steps within a test depend on their
 * order.
 */
#include "Korvel/scene/KParticleEmitter.h"
#include "tests/Korvel/scene/SceneFixture.h"

namespace {

class Emitter : public SceneFixture {
protected:
    // The yellow light set here is what gives the fade test its 128, 128, 0. The reference points
    // into the object, which owns the part.
    CKParticleEmitter& Make(const EmitterSettings& recipe)
    {
        renderer.SetMainLight({0, 0, 1}, {1, 1, 0});
        return static_cast<CKParticleEmitter&>(
            object.AddPart(std::make_unique<CKParticleEmitter>("jet", recipe)));
    }

    // The newest particle's is quad 0.
    static Vec3 Centre(const CKMesh& part, int quad = 0)
    {
        // Corners 0 and 2 lie diagonally opposite each other, so their mean is the middle of the
        // quad.
        const auto corners = part.GetVertices().subspan(4 * quad);
        return (corners[0].position + corners[2].position) * 0.5f;
    }

    CKGameObject object{"particles"};
};

TEST_F(Emitter, CarriesTimeOverAndStopsAtItsCount)
{
    auto& jet = Make({.perSecond = 4, .timeToLive = 100, .emitCount = 2});
    // At 4 a second a particle is due every 0.25 s, so every second step of 0.125 s makes one,
    // which needs the unused time to be kept. The sixth step would make the third, but emitCount
    // is 2.
    for (const int expected : {0, 1, 1, 2, 2, 2}) {
        object.Update(0.125f);
        EXPECT_EQ(jet.GetParticleCount(), expected);
    }
    // Switching emission on lifts the limit of two: 2 s at 4 a second add 8 to the 2 there, and a
    // life of 100 s lets none die meanwhile.
    jet.SetEmitting(true);
    object.Update(2);
    EXPECT_EQ(jet.GetParticleCount(), 10);
    jet.SetEmitting(false);
    object.Update(2);
    EXPECT_EQ(jet.GetParticleCount(), 10);
}

TEST_F(Emitter, AParticleFadesThroughItsFramesAndDies)
{
    auto& jet = Make({.perSecond = 4, .frames = 4, .emitCount = 1});
    jet.SetVertexEffect(CreateVertexEffect("fade", {"1000"})); // an emitter colours its particles itself
    // The particle is born in the first update with its full life ahead, then loses a quarter of
    // its alpha with each further 0.25 s: 255, 191, 127, 63. The fifth update ends its life, and
    // the mesh has no indices left.
    const std::pair<int, float> alphaAndU[] = {{255, 0}, {191, 0}, {127, 0.5f}, {63, 0.5f}};
    for (const auto& [alpha, u] : alphaAndU) {
        object.Update(0.25f);
        ASSERT_EQ(jet.GetIndexCount(), 6);
        EXPECT_EQ(jet.GetVertices()[0].diffuse, MakeArgb(alpha, 128, 128, 0));
        EXPECT_EQ(jet.GetVertices()[0].uv, Vec2(u, 1));
    }
    object.Update(0.25f);
    EXPECT_EQ(jet.GetIndexCount(), 0);
}

TEST_F(Emitter, ParticlesFlyFallDriftAndSlow)
{
    auto& jet = Make({.emitDirection = {0, 0, -4},
                      .wind = {1, 0, 0},
                      .gravity = {0, -2, 0},
                      .timeToLive = 9,
                      .emitCount = 1});
    jet.SetDrag(2);
    object.Update(1);
    // A particle moves for the whole step in which it is born. After 1 s the wind has carried it 1
    // along x, gravity has pulled it 2 / 2 = 1 down, and drag has cut the flight from 4 to 4 - 2 /
    // 2 = 3.
    EXPECT_THAT(Centre(jet), IsNear(Vec3(1, -1, -3)));
    // The smallest x is 0 although the particle is at 1, because the box also takes in the origin,
    // where the emitter stands.
    EXPECT_THAT(object.boundingBox.min, IsNear(Vec3(0, -1, -3)));

    jet.SetDrag(0);
    // Moving the emitter must not drag along what has already left it. From a speed of 2 along -z,
    // which the drag left over, the particle goes from -3 to -5, and it falls a further 2 + 1 to
    // -4.
    object.SetPosition({50, 0, 0});
    object.Update(1);
    EXPECT_THAT(Centre(jet), IsNear(Vec3(2, -4, -5)));
}

TEST_F(Emitter, SpraysWithinItsCone)
{
    auto& jet = Make({.emitDirection = {10, 0, 0}, .perSecond = 500, .coneAngle = 30});
    object.Update(1);
    float widest = 0;
    // Each particle has flown 10 units, so x / 10 is the cosine of its lean from the axis. The
    // fixture seeds the generator, so the widest of the 500 is the same in every run, and it stays
    // within half of the 30 degrees.
    for (int i = 0; i < jet.GetParticleCount(); ++i)
        widest = std::max(widest, SafeAcos(Centre(jet, i).x / 10));
    EXPECT_NEAR(widest * 180 / kPi, 14, 0.01);
}

TEST_F(Emitter, ABurstAfterResetStartsAtTheEmitter)
{
    auto& jet = Make({.perSecond = 10});
    object.Update(1);
    jet.Reset();
    EXPECT_EQ(jet.GetIndexCount(), 0);

    object.SetPosition({100, 0, 0});
    jet.SetEmitCount(10);
    object.Update(1);
    EXPECT_THAT(Centre(jet), IsNear(Vec3(100, 0, 0)));
}

TEST_F(Emitter, ByDistanceItMarksItsPathAndNotTheTime)
{
    auto& jet = Make({.perSecond = 100, .timeToLive = 100, .minDistance = 2});
    // By time, 100 a second would make hundreds. Instead, standing still and the short move from 1
    // to 2 add nothing, while the run to 8 adds three, the newest of them at 5 on the way and not
    // at the emitter.
    for (const auto& [x, count] : {std::pair{1, 1}, {1, 1}, {2, 1}, {8, 4}}) {
        object.SetPosition({x, 0, 0});
        object.Update(1);
        EXPECT_EQ(jet.GetParticleCount(), count);
    }
    EXPECT_THAT(Centre(jet), IsNear(Vec3(5, 0, 0)));
}

TEST_F(Emitter, SparksStreakAheadAndTailsTrailBehind)
{
    auto& jet = Make({.emitDirection = {4, 0, 0}, .scale = 0.5f, .tail = 1, .sparks = true});
    object.Update(1);
    // Two quads for one particle: the streak comes first and its single tail piece second.
    ASSERT_EQ(jet.GetIndexCount(), 12);
    EXPECT_THAT(Centre(jet, 1), IsNear(Vec3(3.5f, 0, 0)));
    const auto corners = jet.GetVertices();
    // The particle is at x = 4 and its streak reaches 12 units ahead of it, half a unit to either
    // side. The tail piece lies 0.5 behind at 3.5, with half the alpha.
    EXPECT_THAT(corners[0].position, IsNear(Vec3(16, 0.5f, 0)));
    EXPECT_THAT(corners[2].position, IsNear(Vec3(4, -0.5f, 0)));
    EXPECT_EQ(corners[4].diffuse >> 24, 127u);

    // The clone must hold its own particles, or resetting the original would empty it too.
    const auto frozen = jet.Clone();
    jet.Reset();
    EXPECT_THAT(Centre(*frozen, 1), IsNear(Vec3(3.5f, 0, 0)));
}

TEST_F(Emitter, WildSettingsNeverOutrunTheIndices)
{
    constexpr int kHuge = std::numeric_limits<int>::max();
    const EmitterSettings recipes[] = {
        {.perSecond = kHuge, .coneAngle = -1, .frames = 0, .types = 0, .tail = -5},
        {.perSecond = kHuge, .tail = kHuge},
        {.velocity = {1e6f, 0, 0}, .tail = 2, .minDistance = 1e-30f},
    };
    for (const EmitterSettings& recipe : recipes) {
        auto& jet = Make(recipe);
        // The part is updated directly, since the jets of the earlier recipes still hang on the
        // same object and would be updated with it.
        for (const float dt : {0.5f, 0.0f, 5.0f})
            jet.Update(dt);
        // This has to stop the test before the next line, which dereferences the largest index and
        // so needs at least one.
        ASSERT_GT(jet.GetParticleCount(), 0);
        // The highest index must name the very last vertex: a larger one would read past the end,
        // a smaller one would leave vertices unused.
        EXPECT_EQ(*std::ranges::max_element(jet.GetIndices()) + 1u, jet.GetVertices().size());
        EXPECT_TRUE(std::isfinite(Length(jet.GetVertices()[0].uv)));
    }
}

} // namespace
