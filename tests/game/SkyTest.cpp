/*
 * Loads sky boxes and star fields from small texts in the sandbox and checks what they hand to the
 * renderer, the message bus and the shared fighterList. The Sky fixture writes its sky and
 * initialises it in the constructor, so a test starts with a sun and one solid rock in place.
 * Flare plays a single frame and returns the lens flare messages it caused. The star field tests
 * need no sky, and read the submitted meshes before the renderer finishes the frame.
 */
#include "game/world/KSkyBox.h"
#include "game/world/KStarField.h"
#include "tests/game/World.h"
#include "tests/support/BusText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Sky : public World {
protected:
    // Everything in it is a rock; the sun is 200 along -x, and a solid rock 100 along +y.
    Sky()
    {
        // Positions are doubled by the scale, which puts the sun at -200 and the rock at 100. The
        // count of two billion solids is followed by one, so loading has to end with the text.
        sandbox.Write("Korvel/Skybox/skybox1.txt",
                      "scale 2\nsky missing.adf\n"
                      "sun stone.adf\nat -100 0 0\nsize 1\nlight 255 128 0\nambient 51 51 51\n"
                      "billboards 0\nobjects 0\nclouds 0\nsolids 2000000000\n"
                      "model fighter10.adf\nat 0 50 0\nsize 1\na 0\nb 0\nc 0\n");
        settings.lens = true;
        sky.Init();
    }

    std::vector<std::string> Flare()
    {
        // Old messages are cleared first, so the text returned belongs to this frame alone.
        commandManager.Clear();
        sky.Update(kStep);
        renderer.RenderFrame();
        return BusText("lensflare");
    }

    CKSkyBox sky{0};
};

TEST_F(Sky, TheSunLightsTheSceneAndWhatIsMissingIsLeftOut)
{
    EXPECT_EQ(cloudSunVector, Vec3(-2000, 0, 0));
    // The light arrives at half strength with full alpha: 255 becomes 128, 128 becomes 64, and 0
    // stays.
    EXPECT_EQ(renderer.mainLightArgb, MakeArgb(255, 128, 64, 0));
    EXPECT_THAT(log.Complaints(), ElementsAre("can't open file - missing.adf\n"));

    ASSERT_EQ(fighterList.size(), 1u);
    sky.ShiftObjects({0, 0, 5});
    sky.PlaceSkyObjects({1, 0, 0});
    // The shift and the centre add up: (0, 100, 0) + (0, 0, 5) + (1, 0, 0).
    EXPECT_EQ(fighterList[0]->position, Vec3(1, 100, 5));
}

TEST_F(Sky, TheFlareShowsOnlyWhileTheSunCanBeSeen)
{
    EXPECT_THAT(Flare(),
                ElementsAre("position 320,240", StartsWith("check 0.000000,0.000000,0.000000,-1.0")));
    // The first direction puts the sun behind the camera, the second about 72 degrees to the side.
    for (const Vec3& away : {Vec3(1, 0, 0), Vec3(-1, 3, 0)}) {
        LookToward(away);
        EXPECT_THAT(Flare(), ElementsAre("inactive "));
    }

    LookToward({-1, 0, 0});
    // This takes the rock from (0, 100, 0) to (-100, 0, 0), halfway between the camera and the
    // sun.
    sky.ShiftObjects({-100, -100, 0});
    sky.PlaceSkyObjects(Vec3(0.0f));
    EXPECT_THAT(Flare(), ElementsAre("inactive "));
    settings.lens = false;
    // With the setting off there is no message at all, not even "inactive".
    EXPECT_THAT(Flare(), IsEmpty());
}

TEST_F(Sky, DistantThingsAreScaledAndFaceTheCentreWhichTheyFollow)
{
    // Two billboards in one place, the second rolled a quarter turn, then the sun, then a planet.
    sandbox.Write("Korvel/Skybox/skybox2.txt",
                  "scale 2\nsky stone.adf\nsun stone.adf\nat -40 10 0\nsize 1\nlight 0 0 0\nambient 0 0 0\n"
                  "billboards 2\nmodel stone.adf\nat -50 0 0\nsize 1\nangle 0\n"
                  "model stone.adf\nat -50 0 0\nsize 1\nangle 1.5708\n"
                  "objects 1\nmodel stone.adf\nat -30 0 10\nsize 3\na 0\nb 0\nc 0\n");
    CKSkyBox other(1);
    other.Init();
    const Vec3 centre(5, 0, 0);
    other.PlaceSkyObjects(centre);
    // Finishing a frame here empties the list of submissions, so that the five counted below come
    // from the Update that follows.
    renderer.RenderFrame();
    other.Update(kStep);
    const std::vector<const CKMesh*>& drawn = renderer.Submissions();
    ASSERT_EQ(drawn.size(), 5u);

    // Billboard, billboard, sky, sun, planet: where each is, how large, and which of its axes looks inward.
    const std::array<std::tuple<Vec3, float, Vec3>, 5> expected{{
        {{-100, 0, 0}, 2.0f, {0, 0, 1}},
        {{-100, 0, 0}, 2.0f, {0, 0, 1}},
        {{0, 0, 0}, 6.0f, {0, 0, 1}},
        {{-80, 20, 0}, 2.0f, {0, 0, 1}},
        {{-60, 0, 20}, 6.0f, {1, 0, 0}},
    }};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [place, size, facing] = expected[i];
        const Matrix& world = drawn[i]->worldMatrix;
        EXPECT_LT(Length(world.Origin() - centre - place), 0.001f);
        EXPECT_NEAR(Length(world.TransformDirection(facing)), size, 0.001f);
        // The sky itself sits on the centre and has no direction to it, so only its size is
        // checked. For the others, the inward axis and the direction outward must cancel out.
        if (place != Vec3(0.0f)) {
            EXPECT_LT(Length(Normalize(world.TransformDirection(facing)) + Normalize(place)), 0.001f);
        }
    }
    const Vec3 side = Normalize(drawn[0]->worldMatrix.TransformDirection({1, 0, 0}));
    const Vec3 rolled = Normalize(drawn[1]->worldMatrix.TransformDirection({1, 0, 0}));
    // Both billboards share place and size, so the quarter turn is all that can set their x axes
    // at right angles.
    EXPECT_NEAR(Dot(side, rolled), 0.0f, 0.001f);
}

using StarField = World;

TEST_F(StarField, StonesStreamPastAndStayInTheBox)
{
    CKStarField field("stone.adf", CKStarField::Kind::Stones, 0.15f, 0.3f);
    field.SetFlowSpeed(8.0f);
    ASSERT_FALSE(Failed(field.Init()));
    const auto frame = [&](float dt) {
        field.Update(dt);
        std::vector<Vec3> places;
        // The origins are copied before RenderFrame, which clears the submissions. The same order
        // in both frames lets the stones be compared by index.
        for (const CKMesh* stone : renderer.Submissions())
            places.push_back(stone->worldMatrix.Origin());
        renderer.RenderFrame();
        return places;
    };

    const std::vector<Vec3> before = frame(0.0f), after = frame(5.0f);
    ASSERT_EQ(after.size(), 100u);
    for (size_t i = 0; i < after.size(); ++i) {
        // A speed of 8 over 5 seconds moves a stone by 40. One that would pass the face at x = 50
        // re-enters 100 further back, a net move of -60: from x = 20 it ends at -40.
        const float drift = before[i].x + 40.0f > 50.0f ? -60.0f : 40.0f;
        EXPECT_LT(Length(after[i] - before[i] - Vec3(drift, 0, 0)), 0.001f);
    }

    // The model that served for stones is refused as a sprite.
    EXPECT_TRUE(Failed(CKStarField("stone.adf", CKStarField::Kind::Sprites, 1, 1).Init()));
}

TEST_F(StarField, SpritesFadeTowardTheFarFace)
{
    sandbox.Write("Korvel/Objects/mote.adf",
                  "object=empty\n[sprite]\n1 1\n0 0 0\nvertexeffect=movingtex 0,0\n");
    CKStarField field("mote.adf", CKStarField::Kind::Sprites, 1, 1);
    field.fadeDistance = 40.0f;
    field.Init();
    field.Update(0.0f);

    ASSERT_EQ(renderer.Submissions().size(), 100u);
    for (const CKMesh* mote : renderer.Submissions()) {
        // A mote at x = 30 is 20 from the far face and gets half of 255, while from x = 10
        // downward it is opaque. The tolerance allows for alpha being a whole number.
        const float toFace = 50.0f - mote->GetBoundingBox().GetCentre().x;
        EXPECT_NEAR(mote->GetVertices()[0].diffuse >> 24, 255.0f * std::min(toFace / 40.0f, 1.0f), 1.1f);
    }
}

} // namespace
