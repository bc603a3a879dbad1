/*
 * Checks what concerns the whole screen: interface quads, the loading picture, the effects laid
 * over a finished scene, and the quality settings. A test changes the global settings and then
 * makes them count, by starting again, resetting the device or unloading the textures, before it
 * compares pixels. Radial and motion blur are switched between frames without that step.
 */
#include "Korvel/render/KInterfacePass.h"
#include "tests/Korvel/render/RenderFixture.h"

namespace {

// Neighbours differ strongly, blue alone jumping between 0 and 255, so a sample even half a texel
// off shows.
Argb Speckle(int x, int y)
{
    return MakeArgb(255, 97 * x + 31 * y, 59 * y + 7 * x * x, (x + y) % 2 * 255);
}

} // namespace

using Screen = RenderFixture;

TEST_F(Screen, AnInterfaceQuadMapsTexelsToPixelsWhateverTheSettings)
{
    // These settings would coarsen or soften a scene texture; the interface must come out texel
    // for pixel in spite of them.
    settings.dxt5 = settings.lowTex = settings.fullScreen = settings.fsaa = true;
    settings.anisotropy = 16;
    Start();
    WriteTexture("speckle.tga", 16, Speckle);
    const Panel panel({31, 50}, {16, 16}, kWhite, "speckle.tga");
    const Screenshot shot = Render({&panel});
    // The loop goes one pixel beyond the panel on all sides, where nothing may spill over.
    for (int y = -1; y <= 16; ++y)
        for (int x = -1; x <= 16; ++x) {
            const bool inside = x >= 0 && x < 16 && y >= 0 && y < 16;
            ASSERT_THAT(shot.At(31 + x, 50 + y), Shows(inside ? Speckle(x, y) : 0)) << x << ", " << y;
        }
}

TEST_F(Screen, ElementsAreDrawnInTheirOrderAsFarAsTheyFit)
{
    WriteTexture("green.tga", 1, [](int, int) { return kGreen; });
    // Each panel starts 10 pixels further right and covers the rest of the row, so the samples at
    // 5, 15, 25 and 35 each show the last panel drawn there.
    const Panel first({0, 0}, {40, 9}, kRed);
    const Panel second({10, 0}, {30, 9}, kWhite, "green.tga");
    const Panel third({20, 0}, {20, 9}, kBlue);
    const Panel sameBatch({30, 0}, {10, 9}, kWhite);
    Panel added({0, 5}, {9, 4}, 0x8000FF00);
    added.effectName = "plain.fx";
    Panel hidden({0, 0}, {40, 9});
    hidden.visible = false;
    Panel huge({0, 0}, {40, 9});
    // With this many vertices the panel doesn't fit and is skipped. If it were drawn, its first
    // four corners would paint the row white; the panel after it must still appear.
    huge.vertices.resize(CKInterfacePass::kMaxVertices);

    const Screenshot shot = Render({&first, &second, &third, &sameBatch, &hidden, &huge, &added});
    for (int x = 5; const Argb color : {kRed, kGreen, kBlue, kWhite})
        EXPECT_THAT(shot.At(std::exchange(x, x + 10), 2), Shows(color));
    // Green at alpha 128 is added to the red below, which keeps its full 255.
    EXPECT_THAT(shot.At(5, 7), Shows(255, 128, 0));
}

TEST_F(Screen, TheLoadingPictureFillsTheScreenWithItsTopThreeQuarters)
{
    // Three quarters of 256 is 192 rows, so row 96 lands at half the screen height. The green goes
    // on to row 194 to keep blue out of the filtering at the bottom edge.
    WriteTexture("init.tga", 256, [](int, int y) { return y < 96 ? kRed : y < 194 ? kGreen : kBlue; });
    for (const glm::ivec2 size : {glm::ivec2(800, 600), glm::ivec2(1280, 1024)}) {
        Start(size.x, size.y);
        // No frame is rendered here: starting the renderer has already put up the picture.
        const Screenshot shot;
        EXPECT_THAT(shot.At(0, size.y / 2 - 5), Shows(kRed));
        EXPECT_THAT(shot.At(0, size.y / 2 + 5), Shows(kGreen));
        EXPECT_THAT(shot.At(size.x - 1, size.y - 1), Shows(kGreen));
    }
}

TEST_F(Screen, BloomSpreadsAHighlightButNeitherDullSurfacesNorTheInterface)
{
    settings.bloom = true;
    AddSquare({10, 0, 5}, 1);
    AddSquare({10, -8, -5}, 1, 0xFF606060);
    const Panel panel({260, 180}, {24, 24});
    Start();
    // Three sharp squares of 24 by 24 pixels and not a pixel of glow.
    EXPECT_EQ(Render({&panel}).CountLit(), 3 * 24 * 24) << "without its effect files there is no bloom";

    sandbox.AddGameContent();
    renderer.ResetDevice();
    const Screenshot shot = Render({&panel});
    // The bright square ends 12 pixels from its centre, so these samples are 2 and 6 pixels
    // outside it and the glow must weaken between them. The samples beside the grey square and the
    // panel are 2 pixels outside as well and must stay black.
    EXPECT_GT(shot.At(160 + 14, 60).r, 30);
    EXPECT_GT(shot.At(160 + 14, 60).r, shot.At(160 + 18, 60).r);
    EXPECT_THAT(shot.At(64, 180), Shows(0xFF606060));
    EXPECT_THAT(shot.At(64 + 14, 180), Shows(0));
    EXPECT_THAT(shot.At(258, 190), Shows(0));
}

TEST_F(Screen, SharpenSteepensEdgesOfTheInterfaceToo)
{
    sandbox.AddGameContent();
    settings.sharpen = true;
    const Panel dark({0, 0}, {100, 100}, 0xFF404040);
    const Panel light({100, 0}, {100, 100}, 0xFFC0C0C0);
    for (const int width : {1024, 800}) {
        Start(width, width * 3 / 4);
        const Screenshot shot = Render({&dark, &light});
        // The step from 64 to 192 lies between x = 99 and 100 and is driven further apart on both
        // sides. Three pixels away the grey is unchanged.
        EXPECT_LT(shot.At(99, 50).r, 0x40 - 10);
        EXPECT_GT(shot.At(100, 50).r, 0xC0 + 10);
        EXPECT_THAT(shot.At(97, 50), Shows(0xFF404040));
    }
}

TEST_F(Screen, TheOverlaysStreakAndTintTheSceneButNotTheNearLayer)
{
    for (const bool antialiased : {false, true}) {
        settings = {.fullScreen = antialiased, .fsaa = antialiased};
        Start();
        // Start leaves the objects alone, so the squares of the first round would be drawn twice.
        objects.clear();
        AddSquare({10, 3, 0}, 0.5f, 0xFF808080);
        AddSquare({10, -8, 0}, 1, 0xFF808080, kNearLayer);
        AddSquare({20, 14.5f, 0}, 0.5f, kRed, kNearLayer); // behind the first
        // Both values are set so that the zoom doesn't ease. At 400 the main layer is magnified
        // 2.41 times and the first square spans 72 to 101 pixels right of the centre. The near
        // layer is not magnified, which puts the red square at 14.5 * 6 = 87, right behind it.
        renderer.zoom = renderer.targetZoom = 400.0f;
        const Vec2 inner{160 + 87, 120};
        const Vec2 beyondEdge{160 + 104, 120};
        const Vec2 near{160 - 96, 120};
        ASSERT_THAT(Render().At(beyondEdge), Shows(0));

        settings.radial = true;
        Screenshot shot = Render();
        EXPECT_GT(shot.At(beyondEdge).r, 10);
        // The near layer is drawn after the overlay. If the scene's depth were lost by then, the
        // red square would cover the grey one and red would exceed green.
        EXPECT_EQ(shot.At(inner).r, shot.At(inner).g) << "the depth is kept";
        EXPECT_THAT(shot.At(near), Shows(0xFF808080));

        settings.radial = false;
        settings.motionBlur = 1.0f;
        renderer.SetMotionBlurColor(255, 128, 0);
        shot = Render();
        // An even mix of the grey 128 with the tint (255, 128, 0): red is 191.5, green 128 and
        // blue 64.
        EXPECT_THAT(shot.At(inner), Shows(192, 128, 64));
        EXPECT_THAT(shot.At(near), Shows(0xFF808080));
    }
}

TEST_F(Screen, AntialiasingSoftensEdgesOnTheFullScreenOnly)
{
    AddSquare({10, 0, 0}, 4);
    // A turn about the view axis makes the edges cut across pixels. With antialiasing these become
    // grey, so more pixels are above 0 than above 250; without it the counts are equal.
    objects[0]->SetRotation({0.3f, 0, 0});
    settings.fsaa = true;
    settings.quality = 99;
    for (const bool fullScreen : {false, true}) {
        settings.fullScreen = fullScreen;
        Start();
        const Screenshot shot = Render();
        EXPECT_THAT(shot.Centre(), Shows(kWhite));
        EXPECT_EQ(shot.CountLit(0) > shot.CountLit(250), fullScreen);
    }
}

TEST_F(Screen, TheTextureSettingsCoarsenSceneTextures)
{
    WriteTexture("speckle.tga", 48, Speckle);
    AddSquare({10, 0, 0}, 2).SetTextureName("speckle.tga");
    const Screenshot full = Render();
    for (bool* setting : {&settings.dxt5, &settings.lowTex}) {
        *setting = true;
        // Textures already loaded keep their form, so they have to go before the setting can show.
        renderer.textureManager.UnloadAll();
        const Screenshot coarse = Render();
        EXPECT_GT(coarse.CountDifferent(full, 20), 500);
        // The picture must have become coarser, not dark: three quarters of the 48 by 48 pixels
        // stay bright.
        EXPECT_GT(coarse.CountLit(60), 48 * 48 * 3 / 4);
        *setting = false;
    }
}

TEST_F(Screen, AnisotropyKeepsASlantedTextureSharpAndIsLimitedToWhatTheDeviceHas)
{
    WriteTexture("stripes.tga", 256, [](int x, int) { return x / 8 % 2 ? kWhite : 0xFF000000; });
    AddSquare({10, 0, 0}, 5).SetTextureName("stripes.tga");
    // About 83 degrees of tilt squeezes the square to an eighth of its height. Ordinary filtering
    // then blurs the stripes across their width too, and few pixels stay near white.
    objects[0]->SetRotation({0, 1.45f, 0});
    const int blurred = Render().CountLit(200);

    settings.anisotropy = 1000;
    renderer.ResetDevice();
    // The reset writes the value it can really use back into the settings.
    EXPECT_LE(settings.anisotropy, 16);
    EXPECT_GT(Render().CountLit(200), blurred + 50);
}
