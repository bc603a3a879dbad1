/*
 * Places one ship at a time around a player at the origin who looks along +x, and reads what it
 * reports to the HUD: a target box, an arrow, answers to aim rays and a mark on the map. Most
 * checks use Step(0.0f), which makes the ship report without moving it, so the coordinates in the
 * tests are exactly those being judged.
 */
#include "Korvel/core/KStrings.h"
#include "tests/enemies/Battlefield.h"

using testing::ElementsAre;

namespace {

class HudReports : public Battlefield {
protected:
    enum class Class { Fighter, Drone, Meteor, Destroyer, Flagship };

    // Clears the battle first, so whatever is reported afterwards comes from this one ship. Drones
    // and meteors are fighter types 8 and 9, and the meteor is also given the planet as its goal.
    CKShip& Launch(Class shipClass, const Vec3& place)
    {
        Clear();
        switch (shipClass) {
        case Class::Fighter: return LaunchFighter(0, place);
        case Class::Drone: return LaunchFighter(8, place);
        case Class::Meteor: return LaunchFighter(9, place, flagshipTarget);
        case Class::Destroyer: return LaunchDestroyer(0, place);
        default: return LaunchFlagship(0, place);
        }
    }
};

TEST_F(HudReports, EachClassHasItsOwnRuleForBoxesAndArrows)
{
    using enum Class;
    const struct {
        Class shipClass;
        Vec3 place;
        std::string expected; // "box", or an arrow's "in front, blinks"
    } cases[]{
        {Fighter, {200, 0, 0}, "box"},    {Fighter, {201, 0, 0}, ""},       {Fighter, {100, 80, 0}, "box"},
        {Fighter, {100, 95, 0}, "1,0"},   {Fighter, {-30, 0, 0}, "0,0"},    {Fighter, {-201, 0, 0}, ""},
        {Drone, {-30, 0, 0}, "0,1"},      {Drone, {-45, 0, 0}, "0,0"},      {Meteor, {250, 240, 0}, "1,1"},
        {Meteor, {250, 0, 0}, ""},        {Meteor, {250, 300, 0}, ""},      {Destroyer, {100, 80, 0}, "box"},
        {Destroyer, {100, 95, 0}, "1,1"}, {Destroyer, {-100, 0, 0}, "0,0"}, {Destroyer, {150, 150, 0}, ""},
        {Flagship, {390, 10, 0}, "box"},  {Flagship, {300, 150, 0}, "1,1"}, {Flagship, {-300, 0, 0}, "0,1"},
        {Flagship, {500, 10, 0}, ""},     {Flagship, {400, 400, 0}, "1,0"}, {Flagship, {-500, 0, 0}, "0,0"},
    };
    for (const auto& c : cases) {
        Launch(c.shipClass, c.place);
        Step(0.0f);
        std::string reported = Count(kHudChannel, "target_fighter3") ? "box" : "";
        const char* arrow = c.shipClass == Flagship ? "fl_i" : c.shipClass == Destroyer ? "d_i" : "f_i";
        // Keeps the last three characters, the two flags with their comma. Everything reported is
        // joined together, so a box along with an arrow, or two arrows, matches no expected text.
        for (const std::string& text : Texts(kHudChannel, arrow))
            reported += text.substr(text.size() - 3);
        EXPECT_EQ(reported, c.expected)
            << static_cast<int>(c.shipClass) << " at " << CKCommaList::Of(c.place);
        // The map mark is due in each case, even where neither box nor arrow is.
        EXPECT_EQ(Texts("space_map").size(), 1u);
    }
}

TEST_F(HudReports, AimRaysWithinTheirRangeAreAnsweredOnceByEveryClass)
{
    for (const Class shipClass : {Class::Fighter, Class::Destroyer, Class::Flagship}) {
        const CKShip& ship = Launch(shipClass, {190, 0, 0});
        // Starts 400 units short of the centre of the ship's first collision box, on the x axis
        // through it. A range of 400 therefore reaches the hull, while 100 ends in empty space.
        const Vec3 muzzle = ship.FindPart(ship.name)->GetCollisionBox(0).GetCentre() - Vec3(400, 0, 0);
        for (const float range : {100.0f, 400.0f}) {
            Forget();
            // Two guns post the same pair of rays, yet one answer of each sort is expected. The
            // comparisons below rely on true converting to 1 and false to 0.
            for (int gun = 0; gun < 2; ++gun) {
                LaserAimRay{muzzle, range}.Post();
                RocketAimRay{muzzle, {1, 0, 0}, range}.Post();
            }
            Step(0.0f);
            EXPECT_EQ(Count(kHudChannel, "target_fighter"), range == 400.0f);
            EXPECT_EQ(Count(kHudChannel, "target_fighter2"), range == 400.0f);
            EXPECT_EQ(Count(kHudChannel, "target_info"), 0);
        }
        kTargetingOn.Post();
        Step(0.0f);
        EXPECT_THAT(Texts(kHudChannel, "target_info"), ElementsAre(CKCommaList::Of(ship.Id())));
    }
}

TEST_F(HudReports, BoxCarriesTheNameTheHealthAndTheLead)
{
    stringTable["fighter1"] = "Midge";
    settings.laserRange = 99.0f;
    settings.rocketRange = 1500.0f;
    // The third argument lies straight above the ship, so it climbs and the lead mark must part
    // from the box.
    CKFighter& fighter = LaunchFighter(0, {100, 0, 0}, {100, 0, 100});
    fighter.hull = fighter.hullMax / 2;
    Step(0.0f);
    // A maximum of zero leaves nothing to divide by, and the box must then report a shield of 0.
    // The two steps produce the two boxes checked below.
    fighter.shieldMax = 0.0f;
    Step(0.0f);

    // The bolts take about a second to get there, in which it climbs 10 units.
    const auto boxes = Seen<TargetBox>(kHudChannel);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[0].centre, IsNear(Vec2(512, 384), 0.01f));
    // Screen y grows downwards, so 10 units of climb seen from 100 away put the mark 58.4 pixels
    // above the centre line at 384.
    EXPECT_THAT(boxes[0].lead, IsNear(Vec2(512, 325.6f), 0.1f));
    EXPECT_THAT(Texts(kHudChannel, "target_fighter3"),
                ElementsAre(testing::EndsWith(",Midge,50,66,1"), testing::EndsWith(",Midge,50,0,1")));
    // The rocket marker gets no lead and sits on the ship itself.
    EXPECT_EQ(Seen<RocketMarker>(kHudChannel).at(0).lead, boxes[0].centre);
}

} // namespace
