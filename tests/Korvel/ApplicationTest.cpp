/*
 * Drives a whole application frame by frame in a sandbox with its own game files, and checks what
 * it leaves in the settings file, the log, the message channels and the globals. The fixture's
 * constructor prepares the surroundings, a test changes them as it needs, and Start builds the
 * application and gives the result of Init. Whatever Init is to find, such as files, ears or a
 * display, must therefore be in place before Start.
 */
#include "Korvel/KApplication.h"
#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KScreenMessages.h"
#include "tests/support/BusText.h"
#include "tests/support/Ears.h"
#include "tests/support/Hands.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Sandbox.h"

#include <SDL.h>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Application : public testing::Test {
protected:
    Application()
    {
        GoHeadless();
        settings = {};
        sandbox.AddGameContent();
        sandbox.Write("Korvel/Korvel.act", "fire;;Space");
    }

    Status Start()
    {
        // Destroys the application of an earlier call first, so a test can start several times.
        app.emplace();
        app->clock.SetFixedStep(0.25f);
        return app->Init("Test Flight");
    }

    void Frames(int count)
    {
        // A failed ASSERT leaves this helper only; the test itself goes on.
        for (int frame = 0; frame < count; ++frame)
            ASSERT_EQ(app->Frame(), Status::Ok);
    }

    Sandbox sandbox;
    LogCapture log;
    std::optional<PrivateDisplay> display;
    std::optional<Ears> ears;
    // Declared last and so destroyed first, while the display, the ears and the sandbox still
    // exist.
    std::optional<CKApplication> app;
};

} // namespace

TEST_F(Application, StartsWithoutSettingsIconOrSoundAndKeepsTime)
{
    sandbox.Remove("icon.ico");
    ASSERT_EQ(Start(), Status::Ok);
    EXPECT_EQ(audio.Device(), nullptr);
    EXPECT_THAT(sandbox.Read(kSettingsFile), HasSubstr("ScreenWidth 640\n"));
    Frames(3);
    // Quarters are exact in binary, so these can be compared for equality: 3 * 0.25 = 0.75.
    EXPECT_EQ(frameTime, 0.25f);
    EXPECT_EQ(totalTime, 0.75f);
}

TEST_F(Application, SaysWhichStepOfTheStartFailed)
{
    // The faults pile up, and each new one is reported in place of the one before, which shows the
    // order of the start: window, strings, actions.
    sandbox.Remove("Korvel/Korvel.act");
    EXPECT_EQ(Start(), Status::Fail);
    EXPECT_TRUE(log.Contains("Can't load actions"));

    sandbox.Remove("Korvel/Korvel.str");
    EXPECT_EQ(Start(), Status::Fail);
    EXPECT_TRUE(log.Contains("Can't load strings"));

    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_EQ(Start(), Status::Fail);
    EXPECT_TRUE(log.Contains("Can't create window"));
}

TEST_F(Application, ExitSavesTheSettingsAndClosingTheWindowDoesNot)
{
    ASSERT_EQ(Start(), Status::Ok);
    settings.mouseSpeed = 0.25f;
    kExit.Post();
    commandManager.Tick();
    EXPECT_EQ(app->Frame(), Status::Fail);
    EXPECT_THAT(sandbox.Read(kSettingsFile), HasSubstr("Mouse 0.25\n"));

    ASSERT_EQ(Start(), Status::Ok);
    Frames(1);
    settings.mouseSpeed = 0.75f;
    hands::CloseWindow();
    EXPECT_EQ(app->Frame(), Status::Fail);
    EXPECT_THAT(sandbox.Read(kSettingsFile), HasSubstr("Mouse 0.25\n"));
}

TEST_F(Application, TypedCharactersArriveOneAFrame)
{
    ASSERT_EQ(Start(), Status::Ok);
    Frames(1);
    hands::Type("A\u20AC\u00E9"); // the euro sign is beyond Latin-1
    for (const SDL_Scancode key : {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_ESCAPE})
        hands::TapKey(key);
    // The euro sign leaves no message and costs no frame, so six inputs make five frames.
    for (const char* expected : {"key 65", "key 233", "key 8", "key 13", "key 27"}) {
        Frames(1);
        EXPECT_THAT(BusText("interface"), ElementsAre(expected));
        commandManager.Tick();
    }
}

TEST_F(Application, FallsSilentWhileInactiveAndComesBackWithoutAJump)
{
    sandbox.Write("Korvel/Sounds/hum.wav", MakeToneFile({440.0f}, 0.1f));
    sandbox.Write("Korvel/Music/tune.mp3", MakeToneFile({440.0f}, 1.0f, SoundFormat::Mp3));
    ears.emplace();
    ASSERT_EQ(Start(), Status::Ok);
    audio.GetSound("hum.wav", SoundMode::Plain)->Play(Playback::Loop);
    gameMusic.Open("tune.mp3", Playback::Loop);
    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_GAINED); // as a new window is told
    Frames(2);
    // Gaining focus without having lost it must not start music that was never played.
    EXPECT_FALSE(gameMusic.IsPlaying());

    for (const auto& [away, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                     {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        hands::ChangeWindow(away);
        Frames(1);
        EXPECT_FALSE(appActive);
        EXPECT_FALSE(gameMusic.IsPlaying());
        // Thrown away, so that the next tenth of a second is measured after the sound has died
        // down.
        ears->Listen(0.1f);
        EXPECT_LT(ears->Listen(0.1f).Level(), 1e-5f);

        hands::ChangeWindow(back);
        Frames(1);
        EXPECT_TRUE(appActive);
        // The first frame back counts as no time, even with the fixed step of 0.25.
        EXPECT_EQ(frameTime, 0.0f);
        EXPECT_TRUE(gameMusic.IsPlaying());
        EXPECT_GT(ears->Listen(0.1f).Level(), 0.05f);
    }
}

TEST_F(Application, HearsARealKeyboardAndMouseInARealWindow)
{
    display.emplace();
    ASSERT_EQ(Start(), Status::Ok);
    const auto await = [&](const std::string& deed, std::string_view channel, const auto& expected) {
        ASSERT_TRUE(display->Xdotool(deed));
        // Real input arrives in its own time, so this polls with pauses of up to 2000 * 5 ms = 10
        // seconds in all, and ends as soon as the message shows.
        for (int tries = 0; tries < 2000 && !testing::Value(BusText(channel), Contains(expected)); ++tries) {
            SDL_Delay(5);
            Frames(1);
            app->input.Update();
        }
        EXPECT_THAT(BusText(channel), Contains(expected)) << deed;
    };
    await("search --sync --name 'Test Flight' windowfocus --sync key space", "keyboard", "fire 0");
    await("type Q", "interface", "key 81");
    await("mousemove_relative 20 0 mousemove_relative 20 0", "joystick", testing::EndsWith(",0"));
    await("click 3", "keyboard", "fire2 0");
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
}
