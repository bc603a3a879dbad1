/*
 * Checks parts that build their own vertices to face the camera: sprites, beams, trails and
 * clouds. Sprite and beam corners come out in world space, so the world matrix stays identity and
 * the owner's scale and position show up in the corners themselves. The tests move the owner, head
 * or camera, run updates where the part needs them, then read the vertices back. Clouds are loaded
 * from text written to the sandbox.
 */
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "Korvel/scene/KSprite.h"
#include "Korvel/scene/KTail.h"
#include "Korvel/scene/KVolumeClouds.h"
#include "tests/Korvel/scene/SceneFixture.h"

namespace {

using Sprite = SceneFixture;

TEST_F(Sprite, FacesTheCameraUprightAndIsScaledOnlyInFramesWhenItsOwnerPlacesIt)
{
    CKGameObject object("flare");
    auto& sprite =
        static_cast<CKSprite&>(object.AddPart(std::make_unique<CKSprite>(2, 1, Vec3(0, 0, 3), false)));
    const auto topLeft = [&] {
        object.Update(0.1f);
        EXPECT_EQ(sprite.worldMatrix, Matrix());
        EXPECT_EQ(sprite.GetVertices()[1].uv, Vec2(0, 0));
        return sprite.GetVertices()[1].position;
    };

    object.SetScale(2);
    // The half sizes 2 and 1 are doubled in the frame after SetScale, and the offset of 3 becomes
    // 6. One frame later the size is back to 2 by 1 while the centre stays at 6.
    EXPECT_THAT(topLeft(), IsNear(Vec3(-4, 2, 6)));
    EXPECT_THAT(topLeft(), IsNear(Vec3(-2, 1, 6)));

    SetPartTransform(sprite, Vec3(1), 0, {5, 0, 0}, Matrix());
    // The owner's scale turns the offset of 5 into 10, and 10 less the half width of 2 is 8. The
    // transform lasts one frame, after which the corner is back at -2.
    EXPECT_THAT(topLeft(), IsNear(Vec3(8, 1, 6)));
    EXPECT_THAT(topLeft(), IsNear(Vec3(-2, 1, 6)));

    sprite.Resize(7, 3);
    EXPECT_THAT(object.boundingBox.GetCentre(), IsNear(Vec3(0, 0, 6)));
    EXPECT_THAT(topLeft(), IsNear(Vec3(-7, 3, 6)));

    LookFrom({-10, 0, 0}, {0, 0, 1});
    // Seen along +x with z up, left is -y, so the corner lies 7 down in y and 3 up in z from the
    // centre (0, 0, 6).
    EXPECT_THAT(topLeft(), IsNear(Vec3(0, -7, 9)));
}

TEST_F(Sprite, ABeamLiesAcrossTheLineOfSightAndItsBoxFollowsItsEnds)
{
    CKGameObject object("beam");
    auto& beam =
        static_cast<CKAutoSprite&>(object.AddPart(std::make_unique<CKAutoSprite>(Vec3(0), Vec3(1), 0.5f)));
    beam.SetVertexEffect(CreateVertexEffect("movingtex", {"0", "0.25"}));
    beam.SetEndpoints({0, 0, 0}, {8, 0, 0});
    // The beam's width stays out of the box; the two flat axes get a thickness of 0.001.
    EXPECT_THAT(object.boundingBox.max, IsNear(Vec3(8, 0.001f, 0.001f)));
    object.SetPosition({1, 0, 0});
    EXPECT_THAT(object.boundingBox.max, IsNear(Vec3(9, 0.001f, 0.001f)));

    for (int frame = 0; frame < 2; ++frame) {
        object.Update(1);
        beam.GetVertices();
    }
    const auto quad = beam.GetVertices();
    EXPECT_THAT(quad[0].position, IsNear(Vec3(1, -0.5f, 0)));
    EXPECT_THAT(quad[2].position, IsNear(Vec3(9, 0.5f, 0)));
    // Two updates move v from 1 by 2 * 0.25 to 1.5. The vertices are read three times, and reading
    // must not push the texture further.
    EXPECT_EQ(quad[2].uv, Vec2(1, 1.5f));
    EXPECT_EQ(beam.worldMatrix, Matrix());
}

class Trail : public SceneFixture {
protected:
    // A point is due in every third frame.
    void Fly(int frames, float stride)
    {
        for (int i = 0; i < frames; ++i) {
            head.x += stride;
            trail->SetHead(head);
            trail->Update(0.125f);
        }
    }

    std::unique_ptr<CKTail> trail = CKTail::Contrail("trail.tga", 0.25f, 2, 4);
    Vec3 head{0.0f};
};

TEST_F(Trail, BuildsUpToItsLimitAndFadesWhenLeft)
{
    trail->SetVertexEffect(CreateVertexEffect("anim", {"2", "2", "1"})); // a trail lays out its own texture
    Fly(60, 1);
    ASSERT_THAT(trail->GetPointCount(), testing::AllOf(testing::Ge(2), testing::Le(6)));

    const auto ribbon = trail->GetVertices();
    // A point gives two vertices, the newest point first: the head at x 60 has v 1, and both x and
    // v fall towards the tail.
    ASSERT_EQ(std::ssize(ribbon), 2 * trail->GetPointCount());
    EXPECT_EQ(*std::ranges::max_element(trail->GetIndices()), ribbon.size() - 1);
    EXPECT_THAT(ribbon[0].position, IsNear(Vec3(60, -2, 0)));
    EXPECT_EQ(ribbon[0].uv, Vec2(0, 1));
    for (size_t i = 2; i < ribbon.size(); i += 2) {
        EXPECT_NEAR(ribbon[i].position.y, -2, 1e-3) << "twisted";
        EXPECT_LT(ribbon[i].position.x, ribbon[i - 2].position.x);
        EXPECT_LT(ribbon[i].uv.y, ribbon[i - 2].uv.y);
    }

    for (int i = 0; i < 30; ++i)
        trail->Update(0.125f);
    // The 30 updates pass 3.75 seconds without a new head. A single point has no segment to draw,
    // hence no indices.
    EXPECT_EQ(trail->GetPointCount(), 1);
    EXPECT_EQ(trail->GetIndexCount(), 0);
}

TEST_F(Trail, GrowsNeitherStandingStillNorWithTheSettingOff)
{
    Fly(100, 0);
    EXPECT_EQ(trail->GetPointCount(), 1);
    trail->Reset();
    settings.tails = false;
    Fly(100, 1);
    EXPECT_EQ(trail->GetPointCount(), 0);
}

TEST_F(Trail, FreezesWhenTheSettingGoesOff)
{
    Fly(30, 1);
    // Copied because the trail is flown on from x 30 to 60 before its vertices are compared.
    const std::vector<MeshVertex> before(trail->GetVertices().begin(), trail->GetVertices().end());
    settings.tails = false;
    Fly(30, 1);
    ASSERT_EQ(trail->GetVertices().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(trail->GetVertices()[i].position, before[i].position) << i;
}

TEST_F(Trail, ForgetsWhereItWasBeforeAReset)
{
    Fly(10, 1);
    trail->Reset();
    trail->SetHead({500, 0, 0});
    trail->Update(1);
    // A leftover point near x 10 would drag the minimum far below 499.
    EXPECT_GT(trail->GetBoundingBox().min.x, 499);
}

class Cloud : public SceneFixture {
protected:
    // These are globals that other tests change; zeroed, they leave the colours to the test
    // itself.
    Cloud() { cloudSunVector = cloudLightColor = cloudAmbientColor = Vec3(0.0f); }

    static std::string Puff(int z, std::string_view bulge = "0")
    {
        return "at 0 0 " + std::to_string(z) + "\ncell 3 1\nroll 0\nbulge " + std::string(bulge) +
               "\nsize 3 4\n";
    }

    Status Load(const std::string& text)
    {
        sandbox.Write("Korvel/Clouds/cloud.txt", text);
        return cloud.Load("cloud.txt", 1, 0);
    }

    const std::string centres = "centres 1\nat 0 0 0\n";
    const std::string shading =
        "fade 1\nfade 1\nbrightness 255\ntop 250\nup 200\nmid 150\nlow 100\nbottom 50\n";
    CKVolumeClouds cloud;
};

TEST_F(Cloud, IsSortedBackToFrontAndShadedByHeightAndSun)
{
    // 20 high from its middle, so the levels lie 10 apart.
    ASSERT_EQ(Load(centres + "puffs 3\n" + Puff(-5) + Puff(15) + Puff(-15) + shading), Status::Ok);
    // Looking along +z, the farthest puff comes first: z 15, then -5, then -15, with four corners
    // apiece.
    LookFrom({0, 0, -100}, {0, 1, 0});
    cloud.SortPuffs();
    cloudAmbientColor = {255, 0, 0};
    cloudLightColor = {0, 255, 0};
    cloudSunVector = {0, 0, 1000};

    const auto corners = cloud.GetVertices();
    ASSERT_EQ(corners.size(), 12u);
    EXPECT_THAT(corners[2].position, IsNear(Vec3(3, 4, 15)));
    // Cell 3, 1 of a 4 by 4 sheet spans u 0.75 to 1 and v 0.25 to 0.5.
    EXPECT_EQ(corners[2].uv, Vec2(1, 0.5f));
    const auto channel = [&](int corner, int shift) { return corners[corner].diffuse >> shift & 0xFF; };
    // Red shows the height shade alone. With levels at 20, 10, 0, -10 and -20, z 15 is halfway
    // between 250 and 200 and gives 225; likewise -5 gives 125 and -15 gives 75.
    EXPECT_NEAR(channel(2, 16), 225, 1);
    EXPECT_NEAR(channel(6, 16), 125, 1);
    EXPECT_NEAR(channel(10, 16), 75, 1);
    EXPECT_NEAR(channel(2, 8), 227, 2);
    // The sun lies towards +z, so the lowest puff, on the far side, gets no green.
    EXPECT_EQ(channel(10, 8), 0u);
}

TEST_F(Cloud, ABrokenFileLeavesItEmpty)
{
    // In turn: nothing at all, a missing second puff and shading, centre indices past either end,
    // and counts far beyond the data that follows.
    const std::string files[] = {
        "",
        centres + "puffs 2\n" + Puff(0),
        centres + "puffs 1\n" + Puff(0, "1") + shading,
        centres + "puffs 1\n" + Puff(0, "-1") + shading,
        centres + "puffs 2000000000\n" + Puff(0) + shading,
        "centres 2000000000\n",
    };
    for (const std::string& file : files) {
        log.Clear();
        EXPECT_EQ(Load(file), Status::Fail) << file;
        EXPECT_EQ(cloud.GetIndexCount(), 0);
        EXPECT_TRUE(log.Contains("cloud.txt"));
    }
    EXPECT_EQ(cloud.Load("missing.txt", 1, 0), Status::Fail);
}

} // namespace
