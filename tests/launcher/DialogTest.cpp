/*
 * Drives the start dialog and its options window headlessly, with mouse events and key taps, and
 * checks the choice returned, the window on top and the settings file written. Open creates a
 * fresh dialog, and Click and Tap queue their input and then let Run play a few frames. The
 * helpers that look at a window use whichever one is current in OpenGL, so they follow the options
 * window as it opens and closes. Each test has its own sandbox, and thus its own Korvel.cfg.
 */
#include "Korvel/core/KLoader.h"
#include "launcher/KStartDialog.h"
#include "tests/support/Hands.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Places in dialog units.
constexpr Vec2 kStartSize{283, 159}, kStart{40, 145}, kOptions{118, 145}, kExit{240, 145};
constexpr Vec2 kOptionsSize{337, 274}, kOk{247, 261}, kCancel{305, 261}, kPerfect{270, 27};
constexpr Vec2 kAnimatedLights{200, 84}, kJoystick{40, 219}, kResolution{110, 80}, kFrequency{260, 217};

// The dialog on top is drawn last, which leaves its window current.
std::string TopTitle()
{
    return SDL_GetWindowTitle(SDL_GL_GetCurrentWindow());
}

glm::ivec2 TopSize()
{
    glm::ivec2 size;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
}

Screenshot TopPicture()
{
    const glm::ivec2 size = TopSize();
    platform::Image image{size.x, size.y, std::vector<platform::Rgba>(size_t(size.x) * size.y)};
    // OpenGL counts rows from the bottom, so they are fetched one by one in reverse to put the top
    // row first.
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.pixels[y * size.x]);
    // Whatever alpha the drawing left behind would make the saved picture partly transparent.
    for (platform::Rgba& pixel : image.pixels)
        pixel.a = 255;
    return Screenshot(std::move(image));
}

class Dialog : public testing::Test {
protected:
    Dialog()
    {
        // This has to happen before a dialog opens its window.
        GoHeadless();
        settings = {};
        sandbox.AddGameContent();
    }

    void Open()
    {
        // The former dialog, if there is one, is destroyed before the new one is built, so the two
        // never exist together.
        dialog.emplace("Helvarn Rise");
        choice.reset();
        Run();
    }

    void Run()
    {
        // Once a choice is made, no further frame is played. Later input does nothing until Open
        // resets the choice.
        for (int frame = 0; frame < 5 && !choice; ++frame)
            choice = dialog->Frame();
    }

    // Both halves of the click are there before the next frame.
    void Click(Vec2 place)
    {
        // Places are scaled from dialog units to the window's real size. If the start window were
        // 566 pixels wide, twice its 283 units, x = 40 would become pixel 80. The title decides
        // which dialog's units apply.
        const glm::ivec2 pixel =
            place / (TopTitle() == "Options" ? kOptionsSize : kStartSize) * Vec2(TopSize());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {}};
            event.button.type = type;
            // The event names the window on top, so that the click reaches the options window
            // while it is open.
            event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = pixel.x;
            event.button.y = pixel.y;
            SDL_PushEvent(&event);
        }
        Run();
    }

    void Tap(SDL_Scancode key)
    {
        hands::TapKey(key);
        Run();
    }

    Sandbox sandbox;
    std::optional<CKStartDialog> dialog;
    std::optional<StartChoice> choice;
};

TEST_F(Dialog, OnlyStartAndEnterStartTheGame)
{
    const std::pair<std::function<void()>, StartChoice> cases[]{
        {[&] { Click(kStart); }, StartChoice::Start},
        {[&] { Tap(SDL_SCANCODE_RETURN); }, StartChoice::Start},
        {[&] { Click(kExit); }, StartChoice::Exit},
        {[&] { Tap(SDL_SCANCODE_ESCAPE); }, StartChoice::Exit},
        {[&] {
             // Three steps to the right bring the focus to the exit button, and Enter then presses
             // it instead of starting the game.
             for (int step = 0; step < 3; ++step)
                 Tap(SDL_SCANCODE_RIGHT);
             Tap(SDL_SCANCODE_RETURN);
         },
         StartChoice::Exit},
        {[&] {
             // Closing the window leaves the program even from within the options.
             Click(kOptions);
             hands::CloseWindow();
             Run();
         },
         StartChoice::Exit},
    };
    for (const auto& [act, expected] : cases) {
        Open();
        EXPECT_EQ(choice, std::nullopt);
        act();
        EXPECT_EQ(choice, expected);
    }
    // None of these ways out went through OK, so no settings may have been written.
    EXPECT_EQ(sandbox.Read("Korvel.cfg"), "");
}

TEST_F(Dialog, OkWritesWhatWasChosenAndKeepsTheRest)
{
    sandbox.Write("Korvel.cfg", "Sharpen 1\n");
    Open();
    TopPicture().SaveToGallery("start-dialog");
    EXPECT_GT(TopPicture().CountLit(200), 10000) << "the picture is missing";

    Click(kOptions);
    // The preset comes first, and the clicks after it override single values. It leaves NoVE at 0,
    // so NoVE 1 in the file shows that the click on the animated lights counted.
    Click(kPerfect);
    Click(kAnimatedLights);
    TopPicture().SaveToGallery("options-dialog");
    Click(kResolution);
    TopPicture().SaveToGallery("options-dialog-list");
    Click(kResolution + Vec2(0, 12)); // the first entry
    Click(kFrequency);
    // The preset chose 44100, and one step up in the open list is 22050.
    Tap(SDL_SCANCODE_UP);
    Tap(SDL_SCANCODE_RETURN);
    // Enter closed only the list. Had it also confirmed the dialog, the click on OK would land in
    // the start window.
    ASSERT_EQ(TopTitle(), "Options");
    Click(kOk);

    EXPECT_EQ(TopTitle(), "Helvarn Rise");
    EXPECT_EQ(choice, std::nullopt);
    for (const char* line : {"ScreenWidth 800\n", "BitsPerPixel 16\n", "Frequency 22050\n", "BitRate 16\n",
                             "Rocket 1\n", "NoVE 1\n", "Sharpen 1\n"})
        EXPECT_THAT(sandbox.Read("Korvel.cfg"), HasSubstr(line));
}

TEST_F(Dialog, CancelAndEscChangeNothingAndCloseOneThingAtATime)
{
    Open();
    Click(kOptions);
    Click(kPerfect);
    Click(kCancel);
    EXPECT_EQ(TopTitle(), "Helvarn Rise");

    Click(kOptions);
    Click(kPerfect);
    Click(kResolution);
    // The first Esc closes the open list, the second the options. The start dialog must survive
    // both, hence the check for no choice.
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(TopTitle(), "Options");
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(TopTitle(), "Helvarn Rise");
    EXPECT_EQ(choice, std::nullopt);
    EXPECT_EQ(sandbox.Read("Korvel.cfg"), "");

    Click(kOptions);
    // Enter confirms the options like OK. Rocket 0 shows that the two cancelled visits, which had
    // set it to 1 through the preset, left no trace.
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(choice, std::nullopt);
    EXPECT_THAT(sandbox.Read("Korvel.cfg"), HasSubstr("Rocket 0\n"));
}

TEST_F(Dialog, AJoystickCanBeChosenOnlyIfThereIsOne)
{
    const auto tryToChoose = [&] {
        Open();
        Click(kOptions);
        Click(kJoystick);
        Click(kOk);
        dialog.reset();
        return settings.joystick;
    };
    // The file asks for a joystick that isn't there. Opening the dialog first lets the later
    // reading of the settings turn the wish down.
    sandbox.Write("Korvel.cfg", "Joystick 1\n");
    Open();
    CKLoader::ReadSettings(kSettingsFile); // as the application does next
    EXPECT_EQ(settings.joystick, 0);
    EXPECT_EQ(tryToChoose(), 0);

    // The device has to exist before the next dialog opens, and stays until the end of the test.
    const hands::VirtualJoystick joystick;
    EXPECT_EQ(tryToChoose(), 1);
}

TEST_F(Dialog, WorksWithoutItsPictureAndWithACutTypeface)
{
    const char* typeface = "Korvel/Interface/Fonts/dialog.ttf";
    // The first 2000 bytes leave a file that exists but can't be used as a typeface.
    sandbox.Write(typeface, sandbox.Read(typeface).substr(0, 2000));
    sandbox.Remove("Korvel/Textures/start.tga");
    const LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("dialog.ttf is missing or damaged"));
    Click(kOptions);
    TopPicture().SaveToGallery("options-dialog-plain");
    // The same places are clicked as before, so the layout may not depend on the picture or the
    // typeface.
    Click(kCancel);
    Click(kStart);
    EXPECT_EQ(choice, StartChoice::Start);
}

TEST_F(Dialog, FailsWithAReasonIfThereIsNoDisplay)
{
    const LogCapture log;
    // The constructor has already gone headless, so the driver is replaced here, just before the
    // dialog looks for one.
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_EQ(RunStartDialog("Helvarn Rise"), StartChoice::Failed);
    EXPECT_TRUE(log.Contains("Can't create window"));
}

} // namespace
