#pragma once

#include "Korvel/core/KSettings.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/render/KInterfaceElement.h"
#include "Korvel/scene/KGameObject.h"
#include "tests/support/Display.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kGreen = 0xFF00FF00;
constexpr Argb kBlue = 0xFF0000FF;

// A pixel within rounding of this colour.
testing::Matcher<const Rgb&> Shows(int red, int green, int blue, int tolerance = 2);
testing::Matcher<const Rgb&> Shows(Argb color);

// An interface element that is a plain rectangle.
struct Panel : CKInterfaceElement {
    Panel(Vec2 topLeft, Vec2 size, Argb color = kWhite, std::string_view textureName = "");

    std::span<const ScreenVertex> GetWorkVertices() const override { return vertices; }
    std::span<const VertexIndex> GetIndices() const override { return kQuadIndices; }

    std::vector<ScreenVertex> vertices;
};

// A small screen and a camera at the origin that looks along +x, with +y to the right and +z up. At a
// distance of 10 the screen is 20 high, so a unit there is 12 pixels.
//
// "plain.fx" changes no state; "flat.fx" shows texture times vertex colour, unlit and unblended.
class RenderFixture : public testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    RenderFixture();

    // Starts the renderer, or starts it again, with the settings as they are now.
    void Start(int width = kWidth, int height = kHeight);

    void WriteTexture(const std::string& name, int side,
                      const std::function<Argb(int x, int y)>& colorAt) const;

    // A square that faces the camera, drawn with "flat.fx" in every frame from now on.
    CKMesh& AddSquare(const Vec3& centre, float halfSide, Argb color = kWhite, int layer = kMainLayer);

    Screenshot Render(std::initializer_list<const Panel*> panels = {});

    Sandbox sandbox;
    LogCapture log;
    std::optional<Display> display;
    CKCamera camera;
    std::vector<std::unique_ptr<CKGameObject>> objects;
};
