/*
 * Fires single bolts, beams and rockets along the x axis and follows them through flight,
 * stopping, reflection and expiry. A shot in flight posts a line in each frame, the tests answer
 * it as the player's shield would, and the next step shows the outcome: an impact, or a shot
 * travelling back that is reported as the player's. Lines and sounds pile up until Forget, so the
 * expected counts depend on how many frames have run since.
 */
#include "Korvel/scene/KAutoSprite.h"
#include "enemies/KEnemyBeamLasers.h"
#include "enemies/KEnemyLasers.h"
#include "enemies/KEnemyRockets.h"
#include "tests/enemies/Battlefield.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = EnemyShotReply::Answer;

namespace {

constexpr Vec3 kMuzzle{100, 0, 0};
// The replies name this as the point where the shot was met, 8 units in front of the player.
constexpr Vec3 kShieldPoint{8, 0, 0};

class Projectiles : public Battlefield {
protected:
    std::vector<EnemyShot> Lines() const { return Seen<EnemyShot>("enemy_lasers"); }
    std::vector<PlayerShot> ReflectedLines() const { return Seen<PlayerShot>("lasers"); }

    // Gives null when no such part was drawn in the latest frame, or when it is not an auto
    // sprite, so callers assert before use. The pointer is to the live part, whose width and ends
    // change with later steps.
    const CKAutoSprite* DrawnBeam(std::string_view fileName) const
    {
        const auto parts = Drawn(fileName);
        return parts.empty() ? nullptr : dynamic_cast<const CKAutoSprite*>(parts.front());
    }

    CKEnemyProjectile& AddShot(EnemyShotKind family)
    {
        if (family == EnemyShotKind::Bolt)
            return Add<CKEnemyLasers>(1);
        if (family == EnemyShotKind::Beam)
            return Add<CKEnemyBeamLasers>(0);
        return Add<CKEnemyRockets>(0);
    }

    // Answers the shots, drops the record so far and then steps, so that the lists hold just what
    // follows the answer. Forget does not take back the posted answer, which still takes effect in
    // the step.
    void Reply(Answer answer)
    {
        AnswerShots(answer, kShieldPoint);
        Forget();
        Step();
    }
};

TEST_F(Projectiles, BoltAppearsAtTheMuzzleAndFliesOutOfTheBattle)
{
    auto& bolt = Add<CKEnemyLasers>(0);
    bolt.Fire(kMuzzle, kOrigin);
    // Firing alone does not make the shot active; that happens in the next step, which shows it at
    // the muzzle without moving it.
    EXPECT_FALSE(bolt.IsActive());
    Step();
    ASSERT_TRUE(DrawnBeam("laz2.adf"));
    EXPECT_EQ(DrawnBeam("laz2.adf")->start, kMuzzle);

    // At 120 units a second the bolt covers 30 in this step, from 100 to 70, and its line reaches
    // 3 units further to 67.
    Step(0.25f);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_THAT(Texts("enemy_lasers"),
                ElementsAre("70.000000,0.000000,0.000000,67.000000,0.000000,0.000000,1.000000," +
                            std::to_string(Lines()[0].id) + ",1 1"));

    // After 5.75 s of flight the bolt is near 100 - 690 = -590 and still active. By 5.95 s, near
    // -614, it must have gone.
    Run(5.5f);
    EXPECT_TRUE(bolt.IsActive());
    Run(0.2f);
    EXPECT_FALSE(bolt.IsAwake());
    EXPECT_THAT(Texts("sound_casher"), ElementsAre("enemy_laser 100.000000,0.000000,0.000000"));
}

TEST_F(Projectiles, ACeaseReplyStopsOnlyItsOwnShotWithAnImpactThatEnds)
{
    for (const EnemyShotKind family : {EnemyShotKind::Bolt, EnemyShotKind::Beam, EnemyShotKind::Rocket}) {
        Clear();
        CKEnemyProjectile& stopped = AddShot(family);
        stopped.Fire(kMuzzle, kOrigin);
        AddShot(family).Fire(kMuzzle, kOrigin);
        Run(0.1f);
        const EnemyShot first = Lines().front();
        SCOPED_TRACE(static_cast<int>(first.kind));

        EnemyShotReply{Answer::Cease, first.kind, first.id, kShieldPoint}.Post();
        Forget();
        Run(0.05f);
        EXPECT_EQ(LightsOn(), 1);
        // 0.05 s is three frames, and the shot that was not answered posts one line in each.
        EXPECT_EQ(Lines().size(), 3u);
        EXPECT_THAT(Lines(), Each(testing::Field(&EnemyShot::id, testing::Ne(first.id))));
        const std::string sound = first.kind == EnemyShotKind::Rocket ? "enemy_rocket_exp" : "enemy_beam_exp";
        EXPECT_THAT(Texts("sound_casher"), ElementsAre(sound + " 8.000000,0.000000,0.000000"));

        // The impact outlasts the shot for a while. When it is over, the shot must be idle and its
        // light out.
        Run(2.0f);
        EXPECT_FALSE(stopped.IsActive());
        EXPECT_FALSE(stopped.IsAwake());
        EXPECT_EQ(LightsOn(), 0);
    }
}

TEST_F(Projectiles, ReflectedBoltFliesBackAsAPlayerShotUntilItIsFiredAgain)
{
    auto& bolt = Add<CKEnemyLasers>(0);
    bolt.Fire(kMuzzle, kOrigin);
    Run(0.5f);
    Reply(Answer::Reverse);
    EXPECT_THAT(Lines(), IsEmpty());
    ASSERT_EQ(ReflectedLines().size(), 1u);
    EXPECT_EQ(ReflectedLines()[0].direction, Vec3(1, 0, 0));
    EXPECT_EQ(ReflectedLines()[0].tag.kind, ShotTag::Kind::ReflectedBolt);
    EXPECT_EQ(Drawn("fire_reverse.adf").size(), 1u);

    Run(1.0f);
    EXPECT_THAT(Drawn("fire_reverse.adf"), IsEmpty());

    // In flight it is only aimed anew: no sound, and it keeps its place. Each line starts where the bolt was
    // at the start of its frame, and the bolt flies 120 units a second.
    const PlayerShot last = ReflectedLines().back();
    // The last line tells where the bolt was before its final frame, so one frame of flight is
    // added to find where it is now.
    const Vec3 place = last.origin + last.direction * (120.0f * kFrame);
    Forget();
    bolt.Fire(kOrigin, {0, 50, 0});
    Step(0.1f);
    // The muzzle given to Fire is ignored and just the new direction counts: 0.1 s at 120 units a
    // second is 12 units along y. The bolt also reports itself as an enemy shot again.
    EXPECT_THAT(Lines().at(0).from, IsNear(place + Vec3(0, 12, 0), 0.01f));
    EXPECT_THAT(Texts("sound_casher"), IsEmpty());
}

TEST_F(Projectiles, HeavyBoltStrikesThePlanetOnceUnlessItIsStopped)
{
    auto& bolt = Add<CKEnemyLasers>(CKEnemyLasers::kHeavyKind);
    bolt.Fire(kMuzzle, {410, 0, 0});
    Run(1.0f);
    Reply(Answer::Cease);
    // With the second before the answer this makes the same 4 s in which the unstopped bolt below
    // does strike, so the silence is due to the answer and not to a lack of time.
    Run(3.0f);
    EXPECT_THAT(Texts("d_exp"), IsEmpty());

    bolt.Fire(kMuzzle, {410, 0, 0});
    Run(4.0f);
    const auto strikes = Seen<BigExplosion>("d_exp");
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0].pool, 2);
    EXPECT_EQ(strikes[0].position, Vec3(410, 0, 0));
    // The explosion faces back along the flight of the bolt.
    EXPECT_EQ(strikes[0].direction, Vec3(-1, 0, 0));
    EXPECT_TRUE(strikes[0].marksPlanet);
    EXPECT_THAT(Texts(kHudChannel), ElementsAre("planet_hit 10"));
}

TEST_F(Projectiles, BeamsSwellAndFadeAndOnlySmallOnesHurt)
{
    const struct {
        int kind;
        const char* model;
        float life, width, endsAt;
        bool hurts;
    } cases[]{
        {0, "laz7.adf", 0.5f, 0.35f, -300, true},    {1, "laz5.adf", 0.5f, 0.35f, -300, true},
        {2, "laz6.adf", 0.5f, 0.35f, -300, true},    {3, "laz6_big.adf", 3.0f, 2.05f, 0, false},
        {4, "laz7.adf", 0.5f, 0.35f, -10, true},     {5, "laz6_big2.adf", 3.0f, 2.05f, 0, false},
        {6, "laz6_big3.adf", 3.0f, 2.05f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        auto& beam = Add<CKEnemyBeamLasers>(c.kind);
        beam.Fire(kMuzzle, kOrigin);
        Step();
        // Moves the source after firing: the start of the ray has to follow while its end stays
        // where it was.
        beam.SetPosition({100, 5, 0});
        Step(0.25f);
        const CKAutoSprite* ray = DrawnBeam(c.model);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->start, Vec3(100, 5, 0));
        EXPECT_EQ(ray->end, Vec3(c.endsAt, 0, 0));
        EXPECT_NEAR(ray->width, c.width, 1e-4f);
        ASSERT_EQ(Lines().size(), c.hurts ? 1u : 0u);
        // Each also holds for an empty list, so this passes for the big beams, which post no
        // lines.
        EXPECT_THAT(Lines(), Each(testing::Field(&EnemyShot::damage, 2.5f)));

        // This brings the beam to 0.05 s before its end. The fade takes the last 0.25 s, so 0.05 /
        // 0.25 leaves a fifth of the width. The 0.06 s after that carries it past the end.
        Step(c.life - 0.3f);
        EXPECT_NEAR(ray->width, c.width / 5, 1e-4f);
        Step(0.06f);
        EXPECT_FALSE(beam.IsActive());
        EXPECT_FALSE(DrawnBeam(c.model));
    }
}

TEST_F(Projectiles, ReflectedBeamEndsAtTheShieldAndItsChildEndsWithIt)
{
    auto& beam = Add<CKEnemyBeamLasers>(1);
    beam.Fire(kMuzzle, kOrigin);
    Run(0.3f);
    Reply(Answer::Reverse);
    Step();
    // The original beam is cut off at the shield, and a second one starts there and runs 300 units
    // the other way.
    EXPECT_EQ(Lines().back().to, kShieldPoint);
    const PlayerShot back = ReflectedLines().at(0);
    EXPECT_EQ(back.origin, kShieldPoint);
    EXPECT_EQ(back.direction, Vec3(1, 0, 0));
    EXPECT_EQ(back.length, 300.0f);
    EXPECT_EQ(back.tag.kind, ShotTag::Kind::ReflectedBeamOrRocket);

    // By now more than the beam's 0.5 s have passed since firing, and the returning ray must
    // vanish along with it.
    Run(0.25f);
    EXPECT_THAT(Drawn("laz5.adf"), IsEmpty());
    Run(1.0f);
    EXPECT_FALSE(beam.IsAwake());
}

TEST_F(Projectiles, ReflectedRocketFliesOnAndSendsAChildBack)
{
    Add<CKEnemyRockets>(1).Fire(kMuzzle, kOrigin);
    Run(1.0f);
    Reply(Answer::Reverse);
    Step(0.1f);
    // Two steps have passed since the record was cleared. The original rocket posts a line in
    // both, its child just in the second.
    EXPECT_EQ(Lines().size(), 2u);
    ASSERT_EQ(ReflectedLines().size(), 1u);
    // It covers the 5 units it flew in that step, and as much again as a line of 3 reaches.
    EXPECT_THAT(ReflectedLines()[0].origin, IsNear(kShieldPoint, 0.01f));
    EXPECT_THAT(ReflectedLines()[0].End(),
                IsNear(kShieldPoint + Vec3(5.0f + 3.0f * std::sqrt(0.5f), 0, 0), 0.01f));
    EXPECT_NE(ReflectedLines()[0].weaponId, Lines()[0].id);
}

TEST_F(Projectiles, RocketSettingTradesALongStreakForSmoke)
{
    for (const bool smoke : {true, false}) {
        SCOPED_TRACE(smoke);
        Clear();
        settings.rocket = smoke;
        auto& rocket = Add<CKEnemyRockets>(0);
        rocket.Fire({200, 0, 0}, kOrigin);
        Step();
        Run(2.0f);
        const CKAutoSprite* streak = DrawnBeam("rocket_tail3.adf");
        ASSERT_TRUE(streak);
        const float length = smoke ? 30.0f : 105.0f;
        EXPECT_NEAR(Length(streak->end - streak->start), length, 0.1f);
        EXPECT_EQ(ParticlesDrawn() > 0, smoke);

        // It is in use until the streak has caught up.
        Reply(Answer::Cease);
        // The streak closes at 100 units a second with smoke and at 25 without, so the waits are
        // 30 / 100 = 0.3 s and 105 / 25 = 4.2 s. Stopping 0.1 s short and then running 0.2 s more
        // tests both sides of that moment.
        Run(length / (smoke ? 100.0f : 25.0f) - 0.1f);
        EXPECT_TRUE(rocket.IsActive());
        Run(0.2f);
        EXPECT_FALSE(rocket.IsActive());
        Run(3.0f);
        EXPECT_FALSE(rocket.IsAwake());
    }
}

} // namespace
