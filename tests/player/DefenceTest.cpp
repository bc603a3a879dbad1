/*
 * Sends hand-made enemy shots at a boarded ship and judges its defences by what comes back. A shot
 * is posted, one frame runs, and the replies and hull damage then on the bus are boiled down to
 * one outcome, which is compared under different fields, shields and hits. Shots meant to hurt
 * must come more than a tenth of a second apart.
 */
#include "enemies/KFighter.h"
#include "tests/player/Cockpit.h"
#include "tests/support/Ears.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using Answer = EnemyShotReply::Answer;

class Defence : public Cockpit {
protected:
    enum class Outcome { Unanswered, Hurts, Stopped, Reflected };

    // A beam reaches from its gun to far past the ship; the others post the last stretch they flew.
    static EnemyShot Incoming(EnemyShotKind kind)
    {
        const bool beam = kind == EnemyShotKind::Beam;
        return {{beam ? -80.0f : -5.0f, 0.0f, 0.0f}, {beam ? 300.0f : -1.0f, 0.0f, 0.0f}, 2.5f, 7, kind};
    }

    // A Reverse reply decides at once. Without one, a shot counts as met only if a Cease reply
    // ended it, and hull damage then tells Hurts from Stopped. Stopped therefore covers a hit that
    // breaks a gun as well as one that a field absorbs.
    Outcome Suffer(const EnemyShot& shot)
    {
        shot.Post();
        Frame();
        if (EnemyShotReply::PostedFor(Answer::Reverse, shot.kind).Any())
            return Outcome::Reflected;
        if (!EnemyShotReply::PostedFor(Answer::Cease, shot.kind).Any())
            return Outcome::Unanswered;
        return HullDamage::Posted().Any() ? Outcome::Hurts : Outcome::Stopped;
    }

    // Of a beam, a bolt, a rocket and a kind of shot that nothing fires yet.
    std::vector<Outcome> SufferEachKind()
    {
        std::vector<Outcome> outcomes;
        for (const auto kind :
             {EnemyShotKind::Beam, EnemyShotKind::Bolt, EnemyShotKind::Rocket, EnemyShotKind{3}}) {
            // Outlasts the tenth of a second in which the hull takes no second hit; without it the
            // later kinds would go unanswered.
            Run(0.125f);
            outcomes.push_back(Suffer(Incoming(kind)));
        }
        return outcomes;
    }

    static std::optional<float> Reading(Gauge::Kind kind)
    {
        // Stays empty when no such gauge is posted, so a missing gauge differs from one that reads
        // zero.
        std::optional<float> last;
        for (const Gauge& gauge : Gauge::Posted())
            if (gauge.kind == kind)
                last = gauge.fraction;
        return last;
    }

    using enum Outcome;
};

TEST_F(Defence, EachForceFieldStopsItsKindsAndEndsTheOneBefore)
{
    Board(kNone, kNone);
    EXPECT_THAT(SufferEachKind(), ElementsAre(Hurts, Hurts, Hurts, Hurts));
    BonusEffect{BonusEffect::Kind::Field, 0}.Post();
    EXPECT_THAT(SufferEachKind(), ElementsAre(Stopped, Stopped, Hurts, Hurts));
    BonusEffect{BonusEffect::Kind::Field, 1}.Post();
    EXPECT_THAT(SufferEachKind(), ElementsAre(Hurts, Hurts, Stopped, Hurts));
    BonusEffect{BonusEffect::Kind::Field, 2}.Post();
    BonusEffect{BonusEffect::Kind::Field, 3}.Post();
    EXPECT_THAT(SufferEachKind(), ElementsAre(Stopped, Stopped, Stopped, Stopped));
    EXPECT_FALSE(Reading(Gauge::Kind::Field1));

    // Twenty real seconds, however slowly the world runs.
    timeScale = 0.5f;
    // The four shots above took a little over 0.5 s, so about 15 of the 20 seconds are gone and a
    // quarter is left.
    Frame(14.6f);
    EXPECT_NEAR(Reading(Gauge::Kind::Field2).value(), 0.25f, 0.01f);
    Frame(5.1f);
    EXPECT_THAT(SufferEachKind(), ElementsAre(Hurts, Hurts, Hurts, Hurts));
}

TEST_F(Defence, ThePermanentShieldReflectsAndHumsUntilItRunsOut)
{
    Ears ears;
    settings.difficulty = 3;
    Board(kNone, kNone);
    BonusEffect{BonusEffect::Kind::Field, 2}.Post();
    Tap(kShieldKey);
    EXPECT_THAT(SufferEachKind(), ElementsAre(Reflected, Reflected, Reflected, Reflected));

    // With the half second spent above, about 26 s use half the charge; the 26 s further down use
    // the rest.
    Frame(25.4f);
    EXPECT_NEAR(Reading(Gauge::Kind::PermanentField).value(), 0.5f, 0.01f);
    ears.Listen(10.0f);
    EXPECT_GT(ears.Listen(0.2f).Level(), 0.001f);

    Frame(26.0f);
    ears.Listen(0.2f);
    EXPECT_LT(ears.Listen(0.2f).Level(), 0.0001f);
    Tap(kShieldKey);
    EXPECT_THAT(SufferEachKind(), ElementsAre(Hurts, Hurts, Hurts, Hurts));

    BonusEffect{BonusEffect::Kind::ForceUp}.Post();
    Run(1.0f);
    EXPECT_NEAR(Reading(Gauge::Kind::PermanentField).value(), 1.0f, 1e-5f);
    Leave(); // while its sounds still exist
}

TEST_F(Defence, ReflectedFireHurtsTheShipThatSentIt)
{
    // No guns are aboard, so only its own fire sent back can lower the enemy's hull.
    Board(kNone, kNone);
    Tap(kShieldKey);
    const CKFighter& enemy = PlaceEnemy({-40.0f, 0.0f, 0.0f});
    Run(30.0f, [] { ASSERT_FALSE(HullDamage::Posted().Any()); });
    EXPECT_LT(enemy.hull, enemy.hullMax);
}

TEST_F(Defence, TheHullTakesOneHitATenthOfASecondAndBlastsOnlyShakeTheView)
{
    Board(kNone, kNone);
    const EnemyShot bolt = Incoming(EnemyShotKind::Bolt);
    EXPECT_EQ(Suffer(bolt), Hurts);
    EXPECT_THAT(FreshText(kHudChannel), Contains("enemy_hit 2.500000"));
    EXPECT_EQ(Suffer(bolt), Unanswered);
    // Lets the rattle of the first hit die away, so that any shaking seen below belongs to the
    // later shots.
    Run(0.25f);
    EXPECT_EQ(renderer.eye, Vec3(0.0f));

    EnemyShot wide = bolt;
    wide.from.y = wide.to.y = 6.0f;
    EXPECT_EQ(Suffer(wide), Unanswered);
    Frame();
    EXPECT_EQ(renderer.eye, Vec3(0.0f));

    EnemyShot blast = bolt;
    blast.form = EnemyShot::Form::Blast;
    EXPECT_EQ(Suffer(blast), Unanswered);
    EXPECT_FALSE(HullDamage::Posted().Any());
    Frame();
    EXPECT_GT(Length(renderer.eye), 0.01f);

    kDroneImpact.Post();
    Frame();
    EXPECT_THAT(FreshText(kHudChannel), Contains("enemy_hit 50"));
}

TEST_F(Defence, AboutOneHitInAHundredBreaksAGunInsteadOfTheHull)
{
    Board(2, 2);
    int spared = 0;
    int notices = 0;
    for (int hit = 0; hit < 1000; ++hit) {
        Frame(0.125f);
        // No field is up, so Stopped means that a gun took the hit. One in a hundred of 1000 gives
        // 10, and 3 to 17 pass.
        spared += Suffer(Incoming(EnemyShotKind::Bolt)) == Stopped;
        notices += std::ranges::count(FreshText(kHudChannel), "small_message 2");
    }
    EXPECT_NEAR(spared, 10, 7);
    EXPECT_GT(notices, 0);
    EXPECT_LE(notices, std::min(spared, 8));
}

} // namespace
