/*
 * Renders every listed ship and bonus into contact sheets for the gallery, and checks that each is
 * bright enough, has a caption and differs from those drawn before it. For each model the fixture
 * loads it, sets scale and camera, draws it without and with its name, and pastes the named
 * picture into the sheet. The last test instead plays a whole mission of its own, lets the
 * autopilot shoot down the flagship and measures the fire in the picture.
 */
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "tests/rig/Autopilot.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Display.h"
#include "tests/support/Hands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

constexpr glm::ivec2 kCell{320, 240};
constexpr float kCaptionHeight = 30.0f;

struct Exhibit {
    std::string model;
    std::string nameKey;
};

// Draws models one at a time, each over the name that the HUD gives it, and lays the pictures out in rows.
class ContactSheet : public testing::Test {
protected:
    ContactSheet()
    {
        sandbox.AddGameContent();
        // Replaces all the settings, so nothing that an earlier test changed can affect the
        // pictures.
        settings = {.bloom = true};
        display.emplace(kCell.x, kCell.y);
        CKLoader::LoadStrings();
        renderer.SetAmbientLight(0xFF383844);
        renderer.SetMainLight(Normalize(Vec3(0.2f, 0.6f, -0.8f)), {1.0f, 0.96f, 0.9f});
    }

    void Make(std::string_view name, int columns, float fov, const std::vector<Exhibit>& exhibits)
    {
        // Rounds up, so a last row that is not full still gets its space: 15 bonuses in 5 columns
        // give 19 / 5 = 3 rows.
        const int rows = (int(exhibits.size()) + columns - 1) / columns;
        platform::Image sheet{columns * kCell.x, rows * kCell.y, {}};
        sheet.pixels.resize(size_t(sheet.width) * sheet.height, {0, 0, 0, 255});

        std::vector<Screenshot> drawn;
        for (const Exhibit& exhibit : exhibits) {
            SCOPED_TRACE(exhibit.model);
            const std::unique_ptr<CKGameObject> model = CKLoader::LoadObject(exhibit.model + ".adf");
            ASSERT_TRUE(model);
            Frame(*model, fov);
            // Models are compared without their names, or two that look alike would pass by their
            // captions. The difference between the two pictures is then the caption alone.
            const Screenshot bare = Draw(*model, "");
            const Screenshot cell = Draw(*model, stringTable[exhibit.nameKey]);
            EXPECT_GT(bare.CountLit(60), 2000) << "too dark to be made out";
            EXPECT_GT(cell.CountDifferent(bare, 60), 50) << "it has no name";
            for (const Screenshot& other : drawn)
                EXPECT_GT(bare.CountDifferent(other, 60), 300) << "it looks like another";

            // Taken before this picture is added, so it counts from 0: place 7 in 6 columns is
            // column 1 of row 1, with its corner at (320, 240).
            const int place = int(drawn.size());
            Paste(cell, glm::ivec2(place % columns, place / columns) * kCell, sheet);
            drawn.push_back(bare);
        }
        Screenshot(sheet).SaveToGallery(name);
        EXPECT_THAT(log.Complaints(), testing::IsEmpty());
    }

private:
    // From ahead, aside and above; all are brought to one size and seen from fighting distance.
    static void Frame(CKGameObject& model, float fov)
    {
        constexpr float kRadius = 15.0f, kDistance = 55.0f;
        constexpr Vec3 kToEye{-0.8f, -1.0f, 0.75f};
        CKCamera camera;
        camera.fov = fov;
        camera.eye = kToEye;
        camera.lookAt = Vec3(0.0f);
        renderer.SetCamera(camera, false); // the box round a sprite turns with the camera
        model.SetPosition(Vec3(0.0f));
        // Half the diagonal of the box becomes 15 units, so a half extent of length 30 gives a
        // scale of 0.5.
        model.SetScale(kRadius / Length(model.boundingBox.GetHalfExtent()));

        // Aiming below the centre lifts the model in the picture and leaves room for the caption.
        // The shift grows with the field of view: 3.75 units at 0.5, 2.25 at 0.3.
        camera.lookAt = model.boundingBox.GetCentre() - Vec3(0.0f, 0.0f, 0.5f * fov * kRadius);
        camera.eye = camera.lookAt + Normalize(kToEye) * kDistance;
        renderer.SetCamera(camera, false);
    }

    // The caption lives only for this call, so the picture has to be taken before it returns. Both
    // updates pass no time, which keeps the model in the same state for the bare and the named
    // picture.
    Screenshot Draw(CKGameObject& model, std::string_view text)
    {
        CKTextBox caption("caption", {kCell.x, kCaptionHeight},
                          {.normalFont = "ui_font_key_100", .centered = true});
        caption.Init();
        caption.SetPosition({0.0f, kCell.y - kCaptionHeight});
        caption.SetText(text);
        caption.Update(0.0f);
        model.SetPosition(Vec3(0.0f)); // sprites keep their object's scale only while it is being placed
        model.Update(0.0f);
        return display->Render();
    }

    // Checks no bounds: the corner must leave room for a whole cell, which the rounded up row
    // count in Make ensures.
    static void Paste(const Screenshot& cell, glm::ivec2 corner, platform::Image& sheet)
    {
        for (int y = 0; y < kCell.y; ++y)
            for (int x = 0; x < kCell.x; ++x) {
                const glm::u8vec3 color(cell.At(x, y));
                sheet.pixels[size_t(corner.y + y) * sheet.width + corner.x + x] = {color.r, color.g, color.b,
                                                                                   255};
            }
    }

    Sandbox sandbox;
    LogCapture log;
    // Optional because the content and the settings have to be in place before it is made. Being
    // last, it is also destroyed before the log and the sandbox.
    std::optional<Display> display;
};

TEST_F(ContactSheet, EveryShipHasALookAndANameOfItsOwn)
{
    std::vector<Exhibit> ships;
    for (const auto& [kind, count] : {std::pair{"fighter", 13}, {"destroyer", 8}, {"flagship", 3}})
        for (int number = 1; number <= count; ++number)
            ships.push_back({fmt::format("{}{}", kind, number), fmt::format("{}{}", kind, number)});
    Make("ships", 6, 0.5f, ships);
}

TEST_F(ContactSheet, EveryBonusHasALookAndANameOfItsOwn)
{
    // The one bonus whose model is not called after its name key, so it is listed apart from the
    // loop.
    std::vector<Exhibit> bonuses{{"bonus_field", "field1"}};
    for (const std::string key : {"field2", "field3", "forceup", "lifeup", "laser1", "laser2", "rocket1",
                                  "rocket2", "repair", "rate", "targeting", "timedown", "timeup", "lifedown"})
        bonuses.push_back({"bonus_" + key, key});
    Make("bonuses", 5, 0.3f, bonuses);
}

// Under the first sky, one flagship without an escort.
constexpr std::string_view kDuel = R"(Direction of the planet: -0.62 0.52 -0.58
Guns and rockets: 2 2
Shield charge: 1
Show the planet and shield bars: 1 1
Reserved: 0 0 0
Spread of strikes on the planet: 45
Chance of a bonus: 0
Bonuses: 0
Fleets: 1
Flagship: 0
    Position: -92 50 -35
    Due at: 1
    Fighter groups: 0
    Destroyer groups: 0
)";

// Counts strong red that clearly exceeds blue, so white glare is left out: (255, 180, 60) counts,
// (255, 255, 255) does not.
int CountFire(const Screenshot& picture)
{
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb color = picture.At(x, y);
            count += color.r > 160 && color.r > color.b + 80;
        }
    return count;
}

TEST(Gallery, AFlagshipShotDownFillsTheViewWithFire)
{
    Playthrough play;
    // Has to be written before the mission is entered, which then loads the duel as mission 1.
    play.sandbox.Write("Korvel/Missions/mission1.txt", kDuel);
    settings.godMode = true;
    play.Start();
    play.EnterMission(1);
    {
        // The block ends the pilot with the fight, so that it does not steer the view away from
        // the wreck.
        const Autopilot pilot(play);
        const auto destroyed = [] {
            for (const BigMessage& message : BigMessage::Posted())
                if (message.kind == BigMessage::Kind::FlagshipDestroyed)
                    return true;
            return false;
        };
        ASSERT_TRUE(play.RunUntil(destroyed, 120.0f));
    }
    if (settings.viewRange > kNoZoom)
        hands::TapKey(SDL_SCANCODE_Z);
    play.Run(3.7f);

    const Screenshot picture = play.Picture();
    picture.SaveToGallery("flagship-death");
    // More than a twentieth of the picture; at 1024 x 768 that would be over 39321 pixels.
    EXPECT_GT(CountFire(picture), picture.Width() * picture.Height() / 20);
    EXPECT_THAT(play.log.Complaints(), testing::IsEmpty());
}

} // namespace
