/*
 * Checks the effects that recolour a mesh's vertices or shift their texture coordinates. Give
 * creates an effect from its keyword and parameter strings and hangs it on a one-triangle part;
 * After advances the part and returns its first vertex. Time adds up over successive calls of
 * After, so each expected value rests on the steps before it.
 */
#include "tests/Korvel/scene/SceneFixture.h"

namespace {

class VertexEffect : public SceneFixture {
protected:
    // The keyword decides what is made, and Effect must be that type or a base of it. The
    // reference is to the effect that the part holds now, so don't use it after the next Give.
    template <typename Effect>
    Effect& Give(std::string_view keyword, const std::vector<std::string>& parameters)
    {
        part->SetVertexEffect(CreateVertexEffect(keyword, parameters));
        return *part->GetVertexEffect<Effect>();
    }

    // A vertex whose own texture coordinates are (1, 1).
    MeshVertex After(float dt)
    {
        part->Update(dt);
        return part->GetVertices().front();
    }

    // The three vertices are alike, so the first one speaks for the whole part.
    std::unique_ptr<CKMesh> part = Solid("part");
};

TEST_F(VertexEffect, FadeEndsAtNothing)
{
    Give<CKFadeEffect>("FADE", {"100"});
    // Once it has an effect, the part no longer offers its static buffers, as its vertices change
    // from frame to frame.
    EXPECT_EQ(part->GetStaticBuffers(), nullptr);
    // Alpha falls by 100 a second: 255 - 100 = 155, or 0x9B. After 2.6 s it would be 260 lower,
    // and must stop at 0 instead of wrapping round.
    EXPECT_EQ(After(1).diffuse, 0x9BFFFFFFu);
    EXPECT_EQ(After(1.6f).diffuse, 0x00FFFFFFu);
}

TEST_F(VertexEffect, FlickSwingsBetweenItsGreys)
{
    Give<CKFlickEffect>("flick", {"2", "100", "200"});
    // Packed colours can be compared as plain numbers here, because alpha is the same throughout
    // and the three channels are equal.
    Argb darkest = kWhite, brightest = 0;
    for (int i = 0; i < 4000; ++i) { // frames far shorter than the start time's precision as a float
        const Argb colour = After(0.0009f).diffuse;
        darkest = std::min(darkest, colour);
        brightest = std::max(brightest, colour);
    }
    EXPECT_EQ(darkest, MakeArgb(0, 101, 101, 101));
    EXPECT_EQ(brightest, MakeArgb(0, 199, 199, 199));
}

TEST_F(VertexEffect, AnimLoopsOrStopsOnItsLastCell)
{
    auto& anim = Give<CKAnimEffect>("anim", {"4", "2", "10"});
    // Four columns and two rows at 10 cells a second. At 0.375 s cell 3 shows, whose far corner is
    // (4/4, 1/2); at 0.5 s cell 5, the second of the lower row; at 0.875 s cell 8, which wraps to
    // cell 0.
    EXPECT_EQ(After(0.375f).uv, Vec2(1, 0.5f));
    EXPECT_EQ(After(0.125f).uv, Vec2(0.5f, 1));
    EXPECT_EQ(After(0.375f).uv, Vec2(0.25f, 0.5f));

    anim.once = true;
    anim.Restart();
    // 0.69 s gets as far as cell 6, one short of the last, so the animation must still be running.
    After(0.69f);
    EXPECT_FALSE(anim.finished);
    EXPECT_EQ(After(5).uv, Vec2(1, 1));
    EXPECT_TRUE(anim.finished);

    anim.Restart();
    After(0.125f);
    anim.finished = true; // cut short after its update, as game code does
    // There is no update in between: at 0.125 s cell 1 was showing, and the flag alone has to
    // bring up the last cell.
    EXPECT_EQ(part->GetVertices().front().uv, Vec2(1, 1));
}

TEST_F(VertexEffect, MovingTextureWrapsAndFadesOnlyWhenAsked)
{
    auto& moving = Give<CKMovingTexEffect>("movingtex", {"0.5", "-0.125"});
    // After 2 s the offsets are 1 and -0.25. The first is kept at exactly 1, the second wraps to
    // 0.75, and the vertex's own 1 is added to both. Half a second later u has passed 1 and wraps
    // to 0.25.
    EXPECT_EQ(After(2).uv, Vec2(2, 1.75f));
    EXPECT_EQ(After(0.5f).uv.x, 1.25f);

    moving.alpha = 10;
    // Setting alpha alone changes no colour; it takes effect once StartFade has been called.
    EXPECT_EQ(After(0).diffuse, kWhite);
    moving.StartFade(255, -100);
    EXPECT_EQ(After(1).diffuse, 0x9BFFFFFFu);
    After(5);
    EXPECT_EQ(moving.alpha, 0);
    moving.alphaMax = 128;
    moving.StartFade(0, 700);
    // 700 a second would overshoot at once, so alpha stops at alphaMax, 128 or 0x80.
    EXPECT_EQ(After(1).diffuse, 0x80FFFFFFu);

    const std::array<ScreenVertex, 1> source{};
    std::array<ScreenVertex, 1> shown{};
    moving.ApplyToScreenVertices(source, shown);
    EXPECT_EQ(shown[0].diffuse, 0x80FFFFFFu);
    // The source's coordinates are zero, which leaves the bare offsets.
    EXPECT_EQ(shown[0].uv, Vec2(moving.offsetU, moving.offsetV));
}

TEST_F(VertexEffect, WildParametersStayOnTheTexture)
{
    EXPECT_EQ(CreateVertexEffect("wobble", {}), nullptr);
    const std::vector<std::string> lists[] = {{},
                                              {"0", "-3", "5"},
                                              {"4", "4", "-7"},
                                              {"2000000000", "2000000000", "1e30"},
                                              {"1e30", "-1e30", "-1e30"}};
    for (const char* keyword : {"anim", "movingtex", "flick", "fade"})
        for (const auto& parameters : lists) {
            Give<CKVertexEffect>(keyword, parameters);
            const Vec2 uv = After(3).uv;
            // The vertex's own coordinate is 1 and a wrapped offset adds at most 1, hence the
            // limit of 2. A NaN fails these comparisons as well.
            EXPECT_TRUE(uv.x > 0 && uv.x <= 2 && uv.y > 0 && uv.y <= 2) << keyword;
        }
}

} // namespace
