/*
 * Tests the platform layer from decoding pictures through parsing effects to showing a frame in an
 * offscreen window. The picture tests encode a two-coloured flag in several formats, then cut or
 * alter the bytes and expect a refusal. The effect tests parse short texts and compare the
 * resulting states or the reported line. The device tests draw the same flag and read the window's
 * pixels back.
 */
#include "platform/GraphicsDevice.h"
#include "platform/ImageCheck.h"
#include "platform/Window.h"
#include "tests/support/Display.h"

#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <stb_image_write.h>

using namespace platform;

namespace {

constexpr Rgba kOrange{240, 120, 16, 255};
constexpr Rgba kNavy{16, 32, 120, 255};
constexpr int kSide = 32;

// Orange above, navy below.
Image Flag()
{
    // The first 512 pixels are orange, and growing the vector to 1024 fills the rest with navy.
    Image image{kSide, kSide, std::vector(kSide * kSide / 2, kOrange)};
    image.pixels.resize(kSide * kSide, kNavy);
    return image;
}

enum class Format { Tga, RunLengthTga, Png, Jpeg };

std::string Encode(Format format)
{
    const Image image = Flag();
    std::string file;
    // The encoder may hand over the file in several pieces, so each is appended.
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), count);
    };
    // This switch is global to the library and would carry over from an earlier call, so it is set
    // every time.
    stbi_write_tga_with_rle = format != Format::Tga;
    if (format == Format::Png)
        stbi_write_png_to_func(append, &file, kSide, kSide, 4, image.pixels.data(), 0);
    else if (format == Format::Jpeg)
        stbi_write_jpg_to_func(append, &file, kSide, kSide, 4, image.pixels.data(), 100);
    else
        stbi_write_tga_to_func(append, &file, kSide, kSide, 4, image.pixels.data());
    return file;
}

} // namespace

TEST(Image, EachFormatIsReadFromTheTopAndRefusedWhenCutShort)
{
    for (const Format format : {Format::Tga, Format::RunLengthTga, Format::Png, Format::Jpeg}) {
        SCOPED_TRACE(static_cast<int>(format));
        const std::string file = Encode(format);
        const auto image = Image::Decode(file);
        ASSERT_TRUE(image);
        // The colours may differ by 3 because JPEG is lossy even at quality 100. Opposite corners
        // show that no format comes out upside down.
        EXPECT_NEAR(image->At(0, 0).r, kOrange.r, 3);
        EXPECT_NEAR(image->At(kSide - 1, kSide - 1).b, kNavy.b, 3);
        const size_t closing = format == Format::Png ? 12 : 0; // its last chunk holds nothing
        // Every shorter beginning is tried, the empty one included. For PNG the last 12 bytes are
        // left out, because a file cut there already has all its pixels.
        for (size_t length = 0; length < file.size() - closing; ++length)
            ASSERT_FALSE(Image::Decode(file.substr(0, length))) << length << " bytes";
    }
}

TEST(Image, ForgedSizesAreRefused)
{
    using namespace std::string_view_literals;
    // Bytes 12 to 15 of a TGA header hold width and height, here 65535 each.
    EXPECT_FALSE(Image::Decode(Encode(Format::RunLengthTga).replace(12, 4, "\xFF\xFF\xFF\xFF")));
    EXPECT_FALSE(Image::Decode(Encode(Format::Tga).replace(12, 2, "\0\0"sv)));
    // A PNG keeps its width and height in bytes 16 to 23, highest byte first, so both become
    // 0x3F00, or 16128. The sv suffix is needed because a plain literal would end at its first
    // zero byte.
    EXPECT_FALSE(Image::Decode(Encode(Format::Png).replace(16, 8, "\0\0\x3F\0\0\0\x3F\0"sv)));
    std::string jpeg = Encode(Format::Jpeg);
    // Height and width follow the frame marker after two bytes of length and one of precision,
    // hence the 5. Both become 0x3000, or 12288.
    EXPECT_FALSE(Image::Decode(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x30\0\x30\0"sv)));
}

// The decoder's own overruns are out of the sanitizers' sight.
TEST(Image, WhatWouldLeadTheDecoderAstrayNeverReachesIt)
{
    const std::string png = Encode(Format::Png);
    // The four bytes before "IDAT" give the chunk's length. Changing the highest one to 0x7F
    // claims over two billion bytes.
    EXPECT_FALSE(platform::IsSafeToDecode(std::string(png).replace(png.find("IDAT") - 4, 1, "\x7F")));

    const std::string jpeg = Encode(Format::Jpeg);
    // The segment's stated length, 0x0211 or 529, is consistent: 2 bytes of length, 1 for the
    // table's number, 16 counts and 510 codes. Only the counts are wrong, with 255 codes in each
    // of the last two places where a table can hold 256 in all. It is inserted after the two bytes
    // that open the file.
    std::string crowded = std::string("\xFF\xC4\x02\x11\x13", 5) + std::string(14, '\0') + "\xFF\xFF";
    crowded.append(2 * 255, 'x');
    EXPECT_FALSE(platform::IsSafeToDecode(std::string(jpeg).insert(2, crowded))) << "a table of 510 codes";
    // The byte changed holds two table numbers, the upper half for DC and the lower for AC. The
    // two values therefore name table 3 once for each kind.
    for (const char* tables : {"\x30", "\x03"})
        EXPECT_FALSE(
            platform::IsSafeToDecode(std::string(jpeg).replace(jpeg.find("\xFF\xDA") + 6, 1, tables)))
            << "a scan that names a table which is not there";
}

TEST(Image, HalvingAveragesAndStopsAtOnePixel)
{
    const Image column{1, 3, {kOrange, kNavy, kNavy}};
    // The width stays at 1 and three rows become one, the mean of the first two: (240 + 16) / 2 is
    // 128, (120 + 32) / 2 is 76 and (16 + 120) / 2 is 68. The odd last row is dropped.
    EXPECT_THAT(column.Halved().pixels, testing::ElementsAre(Rgba{128, 76, 68, 255}));
}

TEST(Effect, APassChangesExactlyTheStatesThatItNames)
{
    std::string error;
    const auto effect =
        Effect::Parse("texture tex3\r\ntexture tex1 // glow\r\ntexture tex0\r\n"
                      "pass\n"
                      "pass\n\tblend destcolor invsrccolor\ndepthtest on\ndepthwrite on\ncull front\n"
                      "lighting on\ncolor vertex\nalpha one\nstage1 add\naddress clamp\nfilter point",
                      error);
    ASSERT_TRUE(effect) << error;
    // Units follow the order of declaration: tex0 comes third and tex1 second, so the two stages
    // use units 2 and 1. tex3 belongs to neither stage.
    EXPECT_THAT(effect->stageUnits, testing::ElementsAre(2, 1));
    ASSERT_EQ(effect->passes.size(), 2u);
    const RenderState base{.blend = kAdditive, .cull = Cull::Back};
    // The first pass names no state, so the base must come through untouched, its blend and cull
    // included.
    EXPECT_EQ(effect->passes[0].AppliedTo(base), base);
    const RenderState changed{{BlendFactor::DestColor, BlendFactor::InvSrcColor},
                              true,
                              true,
                              Cull::Front,
                              true,
                              Combine::Vertex,
                              Combine::One,
                              SecondStage::Add,
                              Address::Clamp,
                              Filter::Point};
    EXPECT_EQ(effect->passes[1].AppliedTo(base), changed);
}

TEST(Effect, AFaultIsReportedWithItsLine)
{
    // Lines count from 1 and blank ones are included, as the third case shows. The unfinished
    // fragment is reported where it begins, not where the text runs out. Four textures are
    // accepted, so the fifth is at fault.
    const std::pair<std::string_view, std::string_view> faults[]{
        {"", "no pass"},
        {"cull back\npass", "line 1"},
        {"pass\n\nblend one", "line 3"},
        {"pass\ncolor one", "line 2"},
        {"pass\ncull back front", "line 2"},
        {"pass\nfog on", "line 2"},
        {"pass\nfragment\nvec4 shade();\n", "line 2"},
        {"texture a\ntexture a\npass", "line 2"},
        {"texture a\ntexture b\ntexture c\ntexture d\ntexture e\npass", "line 5"},
    };
    for (const auto& [text, complaint] : faults) {
        std::string error;
        EXPECT_FALSE(Effect::Parse(text, error)) << text;
        EXPECT_THAT(error, testing::HasSubstr(complaint)) << text;
    }
}

TEST(GraphicsDevice, TheWindowShowsTheBackBufferUprightAndKeepsItsShape)
{
    const auto window = OpenOffscreenWindow(200, 100);
    GraphicsDevice device(*window);
    ASSERT_TRUE(device.Reset({.size = {kSide, kSide}, .antialiasingLevel = {}}));
    const Texture flag(Flag());
    // One triangle twice the size of the back buffer covers it whole. The half pixel offset makes
    // pixel centres meet texel centres: pixel 0 lies at u = 0.5 / 32.
    const ScreenVertex corners[]{
        {.x = -0.5f, .y = -0.5f, .uv = {0, 0}},
        {.x = 2 * kSide - 0.5f, .y = -0.5f, .uv = {2, 0}},
        {.x = -0.5f, .y = 2 * kSide - 0.5f, .uv = {0, 2}},
    };
    device.BeginFrame();
    device.SetTextures({&flag});
    device.Draw(corners, std::array<VertexIndex, 3>{0, 1, 2});
    device.Present();

    // An offscreen window keeps its picture through the swap.
    const auto shown = [](int x, int fromTop) {
        Rgba pixel;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // The window is 100 high and OpenGL counts from the bottom, so 2 from the top is row 97.
        glReadPixels(x, 99 - fromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    // The square back buffer fills 100 x 100 pixels in the middle of the 200 wide window, from x =
    // 50 to 149. Pixels 52 and 147 are just inside, and 47 falls in the black bar beside it.
    EXPECT_EQ(shown(52, 2), kOrange);
    EXPECT_EQ(shown(147, 97), kNavy);
    EXPECT_EQ(shown(47, 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GraphicsDevice, MakesDoWithFewerSamplesThanAskedFor)
{
    const auto window = OpenOffscreenWindow(kSide, kSide);
    GraphicsDevice device(*window);
    const int beyondTheBest = GraphicsDevice::Probe().antialiasingLevels + 1;
    EXPECT_TRUE(device.Reset({.size = {kSide, kSide}, .antialiasingLevel = beyondTheBest}));
    // One pixel more than can be drawn makes the reset fail, and the device then counts as lost
    // although the reset before it succeeded.
    EXPECT_FALSE(device.Reset({.size = {window->LongestDrawableSide() + 1, 1}, .antialiasingLevel = {}}));
    EXPECT_TRUE(device.IsLost());
}
