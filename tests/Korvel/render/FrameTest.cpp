/*
 * Draws small scenes through the renderer and checks single pixels or counts of lit ones.
 * AddSquare adds an object that stays until the test ends or clears it, and Render() updates all
 * the objects, which submits them, draws one frame and returns the picture. Positions follow from
 * the camera's geometry: an offset from the view axis appears at offset * 120 / distance pixels
 * from the centre (160, 120). Tests steer the global renderer, settings and frameTime directly,
 * and the fixture sets these up afresh for each test.
 */
#include "Korvel/core/KGlobals.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KPointLight.h"
#include "tests/Korvel/render/RenderFixture.h"

using Frame = RenderFixture;

// The far square reaches 2 * 120 / 5 = 48 pixels from the centre, the red one 12 and the green one
// 24. The three samples at 0, 18 and 40 pixels thus meet red, green and blue. Were the far layer's
// depth kept, the blue square at distance 5 would hide both others.
TEST_F(Frame, TheFarLayerStaysBehindTheMainOneHoweverNearItIs)
{
    AddSquare({5, 0, 0}, 2, kBlue, kFarLayer);
    // Its translucent parts leave depth writes off, which must not keep the depth from being cleared.
    AddSquare({4, 0, 0}, 1, kBlue, kFarLayer).translucent = true;
    AddSquare({50, 0, 0}, 5, kRed);
    AddSquare({60, 0, 0}, 12, kGreen);
    const Screenshot shot = Render();
    EXPECT_THAT(shot.Centre(), Shows(kRed));
    EXPECT_THAT(shot.At(160 + 18, 120), Shows(kGreen));
    EXPECT_THAT(shot.At(160 + 40, 120), Shows(kBlue));
}

TEST_F(Frame, ZoomEasesInAndMagnifiesAllButTheNearLayer)
{
    settings.viewRange = 400.0f;
    frameTime = 0.5f;
    kViewRangeChanged.Post();
    Render();
    EXPECT_FLOAT_EQ(renderer.zoom, 300.0f);

    // No time passes in the frames that follow, so the zoom stays at the value set next.
    frameTime = 0.0f;
    renderer.zoom = 400.0f;
    // At zoom 400 half the view angle is pi / 8. The square is 2 units, or 24 pixels, wide in the
    // plain view, so it grows to 24 / 0.414, about 58 pixels. The near layer keeps its 24.
    const float magnified = 24.0f / std::tan(kPi / 8.0f);
    CKMesh& square = AddSquare({10, 0, 0}, 1);
    for (const auto& [layer, side] :
         {std::pair{kFarLayer, magnified}, {kMainLayer, magnified}, {kNearLayer, 24.0f}}) {
        square.SetRenderLayer(layer);
        // Only the square is lit, so the root of the pixel count is its side.
        EXPECT_NEAR(std::sqrt(Render().CountLit()), side, 1.0f) << "layer " << layer;
    }
}

TEST_F(Frame, ThePictureIsNeitherMirroredNorUpsideDownAndBackFacesAreCulled)
{
    WriteTexture("corners.tga", 16, [](int x, int y) { return y >= 8 ? kBlue : x < 8 ? kRed : kGreen; });
    CKMesh& square = AddSquare({10, 0, 0}, 4);
    square.SetTextureName("corners.tga");
    const Screenshot shot = Render();
    // The square covers x from 112 to 208 and y from 72 to 168, so these samples lie in its upper
    // left, upper right and lower left quarters.
    EXPECT_THAT(shot.At(136, 96), Shows(kRed));
    EXPECT_THAT(shot.At(184, 96), Shows(kGreen));
    EXPECT_THAT(shot.At(136, 144), Shows(kBlue));

    // Half a turn about the vertical axis shows the camera the square's back. An opaque part is
    // then culled, but a translucent one is still drawn, with left and right swapped, so green is
    // on the left.
    objects[0]->SetRotation({0, 0, kPi});
    EXPECT_EQ(Render().CountLit(), 0);
    square.translucent = true;
    EXPECT_THAT(Render().At(136, 96), Shows(kGreen));
}

TEST_F(Frame, APointIsDrawnWhereProjectToScreenSays)
{
    camera.eye = {-3, 2, 1};
    camera.lookAt = {20, -1, 3};
    const Vec3 point{15, 6, 7};
    AddSquare(point, 0.3f);
    const Screenshot shot = Render();
    const Vec3 projected = renderer.ProjectToScreen(point);
    EXPECT_THAT(shot.At(Vec2(projected)), Shows(kWhite));
    // The square is about 0.6 * 120 / 18 = 4 pixels wide, so hitting it proves the projection to
    // within a few pixels.
    EXPECT_LT(shot.CountLit(), 30);
    EXPECT_GT(projected.x, 160.0f);
    EXPECT_LT(projected.y, 120.0f);
    // A point behind the eye is recognised by its negative z.
    EXPECT_LT(renderer.ProjectToScreen({-10, 2, 1}).z, 0.0f);
}

TEST_F(Frame, LitPartsTakeSunAndAmbientLightInPlaceOfTheirVertexColour)
{
    AddSquare({10, 0, 0}, 1, kBlue).effectName = "plain.fx";
    // The scale of 5 runs along the normal and must not make the surface brighter, so the normal
    // has to be brought back to unit length.
    objects[0]->SetScale({5, 2, 2});
    renderer.SetAmbientLight(MakeArgb(255, 0, 40, 0));
    // The vector is the way the light travels, and its length doesn't count. Half of 255 from the
    // sun plus a fifth of that as ambient light is 127.5 + 25.5 = 153. From behind, only the 25.5
    // remains.
    renderer.SetMainLight({10, 0, 0}, {0.5f, 0, 0});
    EXPECT_THAT(Render().Centre(), Shows(153, 40, 0)); // with a fifth of the sun as ambient light
    renderer.SetMainLight({-10, 0, 0}, {0.5f, 0, 0});
    EXPECT_THAT(Render().Centre(), Shows(26, 40, 0));
}

TEST_F(Frame, APointLightWeakensWithDistanceAndEndsAtItsRange)
{
    AddSquare({10, 0, 0}, 0.2f).effectName = "plain.fx";
    renderer.SetAmbientLight(0);
    CKPointLight light;
    // The brightness falls with the distance itself, not its square: 255 * 1.5 / 5 is 76. A range
    // of 5.1 just includes the square at distance 5, and 4.9 just misses it.
    light.Acquire({5, 0, 0}, 5.1f);
    EXPECT_THAT(Render().Centre(), Shows(76, 76, 76)); // one and a half, at a distance of five
    light.Set({5, 0, 0}, Vec3(1.0f), 4.9f);
    EXPECT_EQ(Render().CountLit(), 0);

    // It reaches the corner of a part whose origin is far out of range.
    objects[0]->SetScale(40.0f);
    // The square now reaches 8 units from its centre. The light is 1 unit from the corner but over
    // 11 from the origin, so a range test against the origin alone would leave it out.
    light.Set({9, 8, 8}, Vec3(1.0f), 2.0f);
    EXPECT_GT(Render().At(250, 30).r, 200);
}

TEST_F(Frame, TranslucentPartsAddUpAndAFadeFades)
{
    sandbox.Write("Korvel/Effects/fading.fx", "texture tex0\npass\nalpha modulate\n");
    WriteTexture("red.tga", 1, [](int, int) { return kRed; });
    AddSquare({20, 0, 0}, 5, kBlue);
    CKMesh& glow = AddSquare({10, 0, 0}, 1, kGreen);
    glow.translucent = true;
    glow.effectName = "fading.fx";
    glow.SetTextureName("red.tga");
    glow.SetVertexEffect(std::make_unique<CKFadeEffect>(100.0f));
    // Each frame advances the fade by a second, which takes 100 from 255: 155, then 55, then 0
    // rather than a negative value. The blue behind stays at full strength because the red is
    // added to it.
    frameTime = 1.0f;
    for (const int red : {155, 55, 0})
        EXPECT_THAT(Render().Centre(), Shows(red, 0, 255));
}

// The first pass culls front faces and so draws nothing of this square; if its state lasted, the
// second pass would draw nothing either. The textures are declared in reverse, so they must be
// found by name and not by order. The part's origin is 10 from the eye, so prepared is 10 / 20 =
// 0.5, and half of green plus red over the blue background gives (255, 128, 255).
TEST_F(Frame, AnEffectGetsItsTexturesByNameAndItsStatesEndWithEachPass)
{
    sandbox.Write("Korvel/Effects/both.fx", R"(
        texture tex1
        texture tex0
        pass
            cull front
        pass
            blend one one
            vertex
                vec4 prepare() { return vec4(distance(eye, world[3].xyz) / 20.0); }
            end
            fragment
                vec4 shade() { return texture(tex0, uv) + texture(tex1, uv) * prepared; }
            end)");
    WriteTexture("red.tga", 1, [](int, int) { return kRed; });
    WriteTexture("green.tga", 1, [](int, int) { return kGreen; });
    camera.eye = {-2, 0, 0};
    AddSquare({20, 0, 0}, 1, kBlue, kFarLayer);
    CKMesh& part = AddSquare({8, 0, 0}, 4);
    part.effectName = "both.fx";
    part.SetTextureName("red.tga", 0);
    part.SetTextureName("green.tga", 1);
    // This square lies in front of the part, 24 pixels right of the centre. If the additive
    // blending outlived its pass, the red of the part would show through it.
    AddSquare({3, 1, 0}, 0.3f, kBlue);
    const Screenshot shot = Render();
    EXPECT_THAT(shot.Centre(), Shows(255, 128, 255));
    EXPECT_THAT(shot.At(160 + 24, 120), Shows(kBlue));
}

TEST_F(Frame, AnEffectCanAddASecondTextureOrLightEachPixel)
{
    sandbox.Write("Korvel/Effects/glow.fx", "texture tex0\ntexture tex1\npass\nlighting off\nstage1 add\n");
    sandbox.Write("Korvel/Effects/lit.fx", R"(
        pass
            fragment
                vec4 shade() { return vec4(lightAt(worldPosition, normalize(worldNormal)), 1.0); }
            end)");
    WriteTexture("green.tga", 1, [](int, int) { return kGreen; });
    CKMesh& part = AddSquare({10, 0, 0}, 8, kRed);
    part.textures = {CKTextureSlot(), CKTextureSlot("green.tga")};
    part.effectName = "glow.fx";
    EXPECT_THAT(Render().Centre(), Shows(255, 255, 0));

    // The light is 3 units from the centre and almost 12 from the corners. Lighting the vertices
    // would leave the whole square black, so any blue must come from lighting each pixel.
    part.effectName = "lit.fx";
    renderer.SetAmbientLight(0);
    renderer.SetPointLight(7, {7, 0, 0}, {0, 0, 1}, 4.0f, 2.0f); // reaches none of the corners
    EXPECT_THAT(Render().Centre(), Shows(0, 0, 64));
}

TEST_F(Frame, BrokenContentIsLoggedAndTheRestIsDrawn)
{
    sandbox.Write("Korvel/Effects/garbled.fx", "pass\ncull sideways\n");
    sandbox.Write("Korvel/Effects/wrong.fx", "pass\nfragment\n\nvec4 shade() { return nonsense; }\nend\n");
    sandbox.Write("Korvel/Textures/garbled.tga", "not a picture at all");
    // These red squares stand in front of the others, so one drawn in spite of its effect would
    // cover the centre.
    for (const char* effect : {"", "missing.fx", "garbled.fx", "wrong.fx"})
        AddSquare({5, 0, 0}, 5, kRed).effectName = effect;
    // The effect works here, but the part is in layer 3 and must not appear either.
    AddSquare({5, 0, 0}, 5, kRed, 3);
    // A texture that can't be loaded doesn't stop its part: it is drawn in its vertex colour.
    AddSquare({10, 0, 0}, 1, kGreen).SetTextureName("garbled.tga");
    AddSquare({10, 4, 0}, 1, kBlue).SetTextureName("missing.tga");

    const Screenshot shot = Render();
    EXPECT_THAT(shot.Centre(), Shows(kGreen));
    EXPECT_THAT(shot.At(208, 120), Shows(kBlue));
    for (const char* text :
         {R"(can't open "Korvel\Effects\missing.fx" effect)", "garbled.fx\" effect\nline 2",
          R"(can't create "Korvel\Effects\wrong.fx" effect)", "nonsense",
          R"(can't load "Korvel\Textures\garbled.tga" texture)",
          R"(texture Korvel\Textures\missing.tga not found)"})
        EXPECT_TRUE(log.Contains(text)) << text;
}

// A part that lays out its own vertices, in the world: a square facing the camera, of which only the first
// `vertexCount` corners are given.
struct Sheet : CKMesh {
    Sheet(const Vec3& centre, float halfSide, size_t vertexCount)
        : CKMesh("sheet"), centre(centre), halfSide(halfSide), vertexCount(vertexCount)
    {
    }

    // The indices name four corners whatever vertexCount is, so a sheet with three vertices refers
    // to one it doesn't have.
    std::span<const VertexIndex> GetIndices() const override
    {
        static constexpr VertexIndex kIndices[]{0, 1, 2, 0, 2, 3};
        return kIndices;
    }

    // The size check counts what the vector already holds, so the sheet gets its corners only if
    // the vector arrives empty.
    void BuildVertices(std::vector<MeshVertex>& vertices) const override
    {
        for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
            if (vertices.size() < vertexCount)
                vertices.push_back({.position = centre + halfSide * Vec3(0.0f, corner.x, corner.y)});
    }

    Vec3 centre;
    float halfSide;
    size_t vertexCount;
};

TEST_F(Frame, APartThatNamesAVertexItLacksIsLeftOutAndItsNeighbourIsDrawnWhole)
{
    CKGameObject& object = *objects.emplace_back(std::make_unique<CKGameObject>("sheets"));
    object.noCull = true;
    object.AddPart(std::make_unique<Sheet>(Vec3(10, -4, 0), 2.0f, 3)).effectName = "flat.fx";
    object.AddPart(std::make_unique<Sheet>(Vec3(10, 4, 0), 2.0f, 4)).effectName = "flat.fx";

    const Screenshot shot = Render();
    EXPECT_THAT(shot.At(160 + 48, 120), Shows(kWhite));
    // This pixel lies in the triangle of corners 0, 1 and 2, all of which exist. It must stay
    // black all the same, because the part is left out as a whole.
    EXPECT_THAT(shot.At(160 - 36, 108), Shows(0, 0, 0)) << "the torn part's whole first triangle";
    EXPECT_NEAR(shot.CountLit(), 48 * 48, 100);
}

TEST_F(Frame, OnlyWhatWasSubmittedSinceTheLastFrameAndStillLivesIsDrawn)
{
    AddSquare({10, 0, 0}, 1);
    Render();
    objects[0]->Update(0.0f);
    // The update has already submitted the square when the frame is dropped. Its submission must
    // go with that frame, so the next one, drawn without an update, is empty.
    display->DropFrames(true);
    renderer.RenderFrame();
    EXPECT_GT(Screenshot().CountLit(), 0) << "a dropped frame leaves the last picture";
    EXPECT_EQ(display->Render().CountLit(), 0);

    objects[0]->Update(0.0f);
    objects.clear();
    // The panel dies at the end of this statement, while it is still queued, so the queue must not
    // go on to use it.
    renderer.QueueInterfaceQuad(*std::make_unique<Panel>(Vec2(0.0f), Vec2(9.0f)));
    EXPECT_EQ(display->Render().CountLit(), 0);
}

TEST_F(Frame, ThePictureSurvivesAResetTheEmptyingOfTheCachesAndARestart)
{
    WriteTexture("ramp.tga", 16, [](int x, int y) { return MakeArgb(255, 16 * x, 16 * y, 90); });
    CKMesh& square = AddSquare({10, 0, 0}, 4);
    square.SetTextureName("ramp.tga");
    square.effectName = "plain.fx";
    const Screenshot unlit = Render();
    renderer.SetMainLight({1, 0, 0}, Vec3(0.3f));
    const Screenshot before = Render();
    ASSERT_GT(before.CountDifferent(unlit), 0);

    // The picture after the reset must match the one under the main light alone: that light
    // carries over, this one does not.
    renderer.SetPointLight(1, {9, 0, 0}, Vec3(1.0f), 20.0f, 1.0f);
    display->DropFrames(true);
    renderer.ResetDevice();
    objects[0]->Update(0.0f);
    renderer.RenderFrame();
    EXPECT_EQ(Screenshot().CountDifferent(before), 0);

    // Textures and vertex buffers have to be made again on demand in the next frame.
    renderer.textureManager.UnloadAll();
    renderer.ReleaseStaticBuffers();
    EXPECT_EQ(Render().CountDifferent(before), 0);

    // The objects outlive the restart but the light does not, so the comparison is with the unlit
    // picture.
    Start();
    EXPECT_EQ(Render().CountDifferent(unlit), 0);
}
