/*
 * Sets up a small renderer for the tests and builds what they draw. The constructor resets the
 * global state, writes two basic effects to the sandbox and starts the display; WriteTexture and
 * AddSquare then supply content, and Render draws a frame of it. Settings and effect files have to
 * be in place before Start, which works with the settings as it finds them.
 */
#include "tests/Korvel/render/RenderFixture.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/messages/KCommandManager.h"

#include <stb_image_write.h>

// The alpha of the pixel is not compared. The bounds are plain ints, so a range such as -2 to 2
// around black needs no clamping.
testing::Matcher<const Rgb&> Shows(int red, int green, int blue, int tolerance)
{
    const auto near = [=](int value) {
        return testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance));
    };
    return testing::ResultOf(
        [](const Rgb& pixel) {
            return std::array{pixel.r, pixel.g, pixel.b};
        },
        testing::ElementsAre(near(red), near(green), near(blue)));
}

testing::Matcher<const Rgb&> Shows(Argb color)
{
    return Shows(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
}

Panel::Panel(Vec2 topLeft, Vec2 size, Argb color, std::string_view textureName)
{
    // The quad is copied into the panel's own vector, which lets a test change the number of
    // vertices afterwards.
    const ScreenQuad quad = MakeScreenQuad(topLeft, topLeft + size, Vec2(0.0f), Vec2(1.0f), color);
    vertices.assign(quad.begin(), quad.end());
    effectName = "flat.fx";
    texture = CKTextureSlot(textureName);
}

RenderFixture::RenderFixture()
{
    settings = {};
    frameTime = 0.0f;
    commandManager.Clear();
    sandbox.Write("Korvel/Effects/plain.fx", "texture tex0\npass\n");
    sandbox.Write("Korvel/Effects/flat.fx", "texture tex0\npass\nlighting off\nblend off\ncolor modulate\n");
    Start();
}

void RenderFixture::Start(int width, int height)
{
    // The old display is gone before the new one is built. Objects and sandbox files stay, so a
    // restarted renderer can draw the same scene. The log is cleared last, which leaves out the
    // messages of the start itself.
    display.reset();
    display.emplace(width, height);
    log.Clear();
}

void RenderFixture::WriteTexture(const std::string& name, int side,
                                 const std::function<Argb(int, int)>& colorAt) const
{
    std::vector<platform::Rgba> pixels;
    for (int i = 0; i < side * side; ++i) {
        const Argb color = colorAt(i % side, i / side);
        // Colours are packed as alpha, red, green, blue, but the writer wants red first:
        // 0xFFFF0000 becomes 255, 0, 0, 255.
        pixels.push_back({uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), uint8_t(color >> 24)});
    }
    std::string file;
    // The writer may deliver the file in several pieces, so they are appended to the string that
    // comes back as the context pointer.
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), count);
    };
    stbi_write_tga_to_func(append, &file, side, side, 4, pixels.data());
    sandbox.Write("Korvel/Textures/" + name, file);
}

CKMesh& RenderFixture::AddSquare(const Vec3& centre, float halfSide, Argb color, int layer)
{
    std::vector<MeshVertex> vertices;
    // The corners run from the top left over the right side, with v growing downwards: for a half
    // side of 2, uv (1, 1) gives (0, 2, -2), the lower right. They lie around the origin, so
    // rotating or scaling the object acts about the square's centre.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({.position = Vec3(0.0f, 2.0f * uv.x - 1.0f, 1.0f - 2.0f * uv.y) * halfSide,
                            .normal = {-1.0f, 0.0f, 0.0f},
                            .diffuse = color,
                            .uv = uv,
                            .uv2 = uv});
    auto shape = std::make_shared<MeshShape>();
    shape->buffers = std::make_shared<CKStaticBuffers>(vertices, std::vector<VertexIndex>{0, 1, 2, 0, 2, 3});
    shape->collisionBoxes.emplace_back(Vec3(0.0f), Vec3(halfSide));

    // The vector owns objects through pointers, so the part returned here stays where it is when
    // more squares are added.
    CKGameObject& object = *objects.emplace_back(std::make_unique<CKGameObject>("square"));
    CKMesh& part = object.AddPart(std::make_unique<CKMesh>("square", shape));
    part.effectName = "flat.fx";
    part.SetRenderLayer(layer);
    object.SetPosition(centre);
    return part;
}

Screenshot RenderFixture::Render(std::initializer_list<const Panel*> panels)
{
    // The camera is set before the objects update, and panels are queued in the order given, which
    // is the order they are drawn in.
    renderer.SetCamera(camera, false);
    for (const auto& object : objects)
        object->Update(frameTime);
    for (const Panel* panel : panels)
        renderer.QueueInterfaceQuad(*panel);
    return display->Render();
}
