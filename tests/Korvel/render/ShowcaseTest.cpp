/*
 * Checks the game's effect files and draws a gallery picture of its objects. Two tests walk the
 * effects directory, one loading the files through the renderer and one scanning their text. The
 * gallery test builds its scene through Place, which hands ownership to the fixture's object list,
 * runs a few frames so that trail and particles develop, then stops time and hides the objects in
 * turn to see that each leaves a mark on the picture.
 */
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/render/KPointLight.h"
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KParticleEmitter.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "Korvel/scene/KTail.h"
#include "Korvel/scene/KVolumeClouds.h"
#include "tests/Korvel/render/RenderFixture.h"

#include <cstdio>
#include <fstream>

namespace {

// The "centre 0" inside a puff is an index into the centres listed at the top, so with one centre
// 0 is the sole valid value.
constexpr std::string_view kCloud = R"(centres 1
centre 0 0 0
puffs 2
position 0 -2 0
cell 0 0
roll 0
centre 0
size 4 4
position 0 2 1
cell 1 2
roll 1
centre 0
size 5 5
fade 20
fade 20
brightness 255
top 255
upper 255
middle 220
lower 180
bottom 150
)";

// Sixteen soft round spots.
Argb Puffs(int x, int y)
{
    // A 128-pixel texture holds this 32-pixel tile four times each way. Pixel (15, 15) lies 0.71
    // from the middle, a reach of 0.047, and gets alpha 253; pixel (0, 15) has a reach above 1,
    // which smoothstep clamps to alpha 0, so neighbouring spots stay apart.
    const float reach = Length(Vec2(x % 32, y % 32) - 15.5f) / 15.0f;
    return MakeArgb(Truncate(255.0f * glm::smoothstep(0.0f, 1.0f, 1.0f - reach)), 255, 255, 255);
}

class Showcase : public RenderFixture {
protected:
    CKGameObject& Place(std::unique_ptr<CKGameObject> object, const Vec3& position, float scale = 1.0f)
    {
        if (!object)
            throw std::runtime_error("an object of the game's content did not load");
        object->SetScale(scale);
        object->SetPosition(position);
        return *objects.emplace_back(std::move(object));
    }

    CKGameObject& Place(std::unique_ptr<CKMesh> part, const Vec3& position)
    {
        // The name is read while part still owns the mesh; the move below leaves it null.
        auto object = std::make_unique<CKGameObject>(part->name);
        object->AddPart(std::move(part));
        object->noCull = true;
        return Place(std::move(object), position);
    }
};

} // namespace

TEST_F(Showcase, EveryEffectOfTheGameCompiles)
{
    sandbox.AddGameContent();
    for (const auto& file : std::filesystem::directory_iterator("Korvel/Effects"))
        EXPECT_TRUE(renderer.effectManager.GetEffect(file.path().filename().string()));
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

// GLSL leaves falling edges undefined, and the software renderer happens to draw them as intended.
TEST_F(Showcase, NoEffectGivesSmoothstepItsEdgesBackwards)
{
    sandbox.AddGameContent();
    for (const auto& file : std::filesystem::directory_iterator("Korvel/Effects")) {
        std::ifstream lines(file.path());
        for (std::string line; std::getline(lines, line);)
            for (size_t at = 0; (at = line.find("smoothstep(", at)) != line.npos; ++at) {
                float low = 0.0f, high = 0.0f;
                // Both numbers are read when the edges start with literals; smoothstep(a, b, x)
                // yields 0 and is passed over. smoothstep(0.8, 0.2, x) yields 0.8 and 0.2 and
                // fails, as equal edges do.
                const bool literal = std::sscanf(&line[at], "smoothstep(%f ,%f", &low, &high) == 2;
                EXPECT_TRUE(!literal || low < high) << file.path() << line;
            }
    }
}

// Leaves build/gallery/one-of-everything.png.
TEST_F(Showcase, OneOfEverythingShows)
{
    sandbox.AddGameContent();
    sandbox.Write("Korvel/Clouds/showcase.txt", kCloud);
    WriteTexture("puffs.tga", 128, Puffs);
    settings.bloom = settings.sharpen = true;
    Start(1024, 768);
    camera.fov = 1.0f;
    renderer.SetCamera(camera, false);
    cloudSunVector = {-400, -600, 700};
    cloudLightColor = {255, 240, 220};
    cloudAmbientColor = {40, 45, 70};
    // The renderer takes the opposite direction to the clouds' vector, and a colour scaled from
    // 255 down to 1.
    renderer.SetMainLight(-cloudSunVector, cloudLightColor / 255.0f);
    renderer.SetAmbientLight(MakeArgb(255, 40, 45, 70));

    Place(CKLoader::LoadObject("fighter1.adf"), {12, -4, -3}).SetRotation({0.4f, 0.3f, 2.2f});
    Place(CKLoader::LoadObject("destroyer1.adf"), {30, 8, 5}).SetRotation({0.2f, -0.4f, 1.0f});
    Place(CKLoader::LoadObject("exp5.adf"), {26, 4, -1});
    CKGameObject& sparks = Place(CKLoader::LoadObject("exp_sparks.adf"), {14, 6, -2});
    auto* emitter = sparks.FindPart<CKParticleEmitter>("particles");
    ASSERT_TRUE(emitter);
    emitter->SetEmitDirection({0, 0, 2});
    emitter->SetEmitCount(40);
    Place(CKLoader::LoadObject("forcefield.adf"), {30, -14, -1});
    // Stays at the origin because beam endpoints are relative to their owner, which makes those
    // below world positions, ending where exp5 stands. The loop reads objects.back(), so it has to
    // come before the next Place.
    Place(CKLoader::LoadObject("laz7.adf"), Vec3(0.0f)).noCull = true;
    for (const auto& part : objects.back()->Parts())
        if (auto* beam = dynamic_cast<CKAutoSprite*>(part.get()))
            beam->SetEndpoints({12, -3, -2.5f}, {26, 4, -1});

    auto cloud = std::make_unique<CKVolumeClouds>();
    ASSERT_EQ(cloud->Load("showcase.txt", 4.0f, 0.0f), Status::Ok);
    cloud->SetTextureName("puffs.tga");
    cloud->SetRenderLayer(kFarLayer);
    Place(std::move(cloud), {100, -35, 25});
    auto trail = CKTail::Contrail("rocket_tail.tga", 0.02f, 0.2f, 30);
    // Taken before the move; the object list keeps the tail alive while the steps below steer it.
    CKTail& ribbon = *trail;
    Place(std::move(trail), Vec3(0.0f));
    CKPointLight flash;
    flash.Acquire({26, 4, 0}, 20.0f);

    frameTime = 0.01f;
    for (int step = 0; step < 15; ++step) {
        ribbon.SetHead({14, -5.0f + 0.6f * step, -6.0f + std::sin(0.3f * step)});
        Render();
    }
    // With no time passing, a later frame differs from this one by the hidden object and not by
    // animation.
    frameTime = 0.0f;
    const Screenshot everything = Render();
    everything.SaveToGallery("one-of-everything");
    for (const auto& object : objects) {
        object->SetActive(false);
        EXPECT_GT(Render().CountDifferent(everything, 8), 20) << "object " << &object - objects.data();
        object->SetActive(true);
    }
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}
