/*
 * Exercises the renderer's bookkeeping without starting it: lending point lights, testing boxes
 * against the view and sharing vertex buffers. The tests act on one global renderer, so the light
 * tests count on finding its lights free, and the handles give theirs back when they go.
 */
#include "Korvel/core/KSettings.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/render/KPointLight.h"

#include <gtest/gtest.h>

TEST(PointLight, SevenAreLentAndEachComesBackWithItsHandle)
{
    std::vector<CKPointLight> lights;
    for (int i = 0; i < 8; ++i)
        lights.emplace_back().Acquire(Vec3(0.0f), 1.0f); // moves the earlier ones
    EXPECT_TRUE(lights[6].IsHeld());
    EXPECT_FALSE(lights[7].IsHeld());

    lights.erase(lights.begin() + 2);
    // lights[2] was the third to acquire and held light 3. Erasing moves the later handles down
    // one place, which must free 3 and not the last handle's light.
    EXPECT_FALSE(renderer.IsLightEnabled(3));
    lights.back().Acquire(Vec3(0.0f), 1.0f);
    EXPECT_TRUE(renderer.IsLightEnabled(3));

    lights.clear();
    for (int index = 1; index <= 7; ++index)
        EXPECT_FALSE(renderer.IsLightEnabled(index));
}

TEST(PointLight, AHandleWhoseLightWasSwitchedOffCannotTouchTheNextBorrowers)
{
    CKPointLight stale;
    CKPointLight fresh;
    stale.Acquire(Vec3(0.0f), 1.0f);
    renderer.DisablePointLights();
    fresh.Acquire(Vec3(0.0f), 2.0f);

    // Both handles were given light 1. Through the old one, Set and Release must do nothing, so
    // the light stays on with its range of 2.
    stale.Set(Vec3(0.0f), Vec3(1.0f), 3.0f);
    stale.Release();
    ASSERT_TRUE(renderer.IsLightEnabled(1));
    EXPECT_EQ(renderer.GetLighting().points[0]->range, 2.0f);
}

TEST(Frustum, ReachesFromTheMainLayersNearPlaneToTheFarLayersFarOne)
{
    settings = {};
    CKCamera camera;
    camera.near1 = 1.0f;
    camera.near2 = 10.0f;
    camera.far2 = 1000.0f;
    renderer.SetCamera(camera, false);

    // The camera looks along +x with z up. At 10 ahead, the sideways edge falls between 13 and 14
    // and the vertical one short of 11. A box ending at 0.9 stops before near1, and one starting
    // at 1010 lies past far2.
    const struct {
        Vec3 corner1, corner2;
        bool seen;
    } boxes[]{
        {{2, 0, 0}, {3, 1, 1}, true},
        {{900, 0, 0}, {901, 1, 1}, true},
        {{50, 50, 50}, {-50, -50, -50}, true}, // around the camera, and given backwards
        {{10, 13, 0}, {10, 20, 1}, true},      // the screen is wider than it is high
        {{10, 14, 0}, {10, 20, 1}, false},
        {{10, -14, 0}, {10, -20, 1}, false},
        {{10, 0, 11}, {10, 1, 20}, false},
        {{10, 0, -11}, {10, 1, -20}, false},
        {{-5, 0, 0}, {0.9f, 0.1f, 0.1f}, false},
        {{1010, 0, 0}, {1020, 1, 1}, false},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(renderer.IsBoxInFrustum(box.corner1, box.corner2), box.seen) << "box " << &box - boxes;
}

TEST(StaticBuffers, AreSharedByKeyInAnyLetterCaseUntilReleased)
{
    const auto first = renderer.GetStaticBuffers("Ship.a3dHull", std::vector<MeshVertex>(3), {0, 1, 2});
    // The empty lists are ignored because the key is known. After the release the same key makes
    // new buffers, while first still keeps the old ones alive.
    EXPECT_EQ(renderer.GetStaticBuffers("ship.a3dhull", {}, {}), first);
    renderer.ReleaseStaticBuffers();
    EXPECT_NE(renderer.GetStaticBuffers("ship.a3dhull", {}, {}), first);
    EXPECT_EQ(first->vertices.size(), 3u);
}
