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
    EXPECT_EQ(renderer.mainLightArgb, MakeArgb(255, 128, 64, 0));
    EXPECT_THAT(log.Complaints(), ElementsAre("can't open file - missing.adf\n"));

    ASSERT_EQ(fighterList.size(), 1u);
    sky.ShiftObjects({0, 0, 5});
    sky.PlaceSkyObjects({1, 0, 0});
    EXPECT_EQ(fighterList[0]->position, Vec3(1, 100, 5));
}

TEST_F(Sky, TheFlareShowsOnlyWhileTheSunCanBeSeen)
{
    EXPECT_THAT(Flare(),
                ElementsAre("position 320,240", StartsWith("check 0.000000,0.000000,0.000000,-1.0")));
    for (const Vec3& away : {Vec3(1, 0, 0), Vec3(-1, 3, 0)}) {
        LookToward(away);
        EXPECT_THAT(Flare(), ElementsAre("inactive "));
    }

    LookToward({-1, 0, 0});
    sky.ShiftObjects({-100, -100, 0});
    sky.PlaceSkyObjects(Vec3(0.0f));
    EXPECT_THAT(Flare(), ElementsAre("inactive "));
    settings.lens = false;
    EXPECT_THAT(Flare(), IsEmpty());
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
        for (const CKMesh* stone : renderer.Submissions())
            places.push_back(stone->worldMatrix.Origin());
        renderer.RenderFrame();
        return places;
    };

    const std::vector<Vec3> before = frame(0.0f), after = frame(5.0f);
    ASSERT_EQ(after.size(), 100u);
    for (size_t i = 0; i < after.size(); ++i) {
        const float drift = before[i].x + 40.0f > 50.0f ? -60.0f : 40.0f;
        EXPECT_LT(Length(after[i] - before[i] - Vec3(drift, 0, 0)), 0.001f);
    }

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
        const float toFace = 50.0f - mote->GetBoundingBox().GetCentre().x;
        EXPECT_NEAR(mote->GetVertices()[0].diffuse >> 24, 255.0f * std::min(toFace / 40.0f, 1.0f), 1.1f);
    }
}

} // namespace
