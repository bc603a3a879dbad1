/*
 * Plays whole missions through Playthrough, with input faked by hands, and then checks global
 * state: the fighter list, the two music players, the settings, the sounds and the renderer's
 * lights. The first test checks that a game freezes while its window lacks the focus, the second
 * that nothing piles up over repeated battles, the third that a game with a content folder removed
 * can still be left.
 */
#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Ears.h"
#include "tests/support/Hands.h"

#include <gmock/gmock.h>

namespace {

TEST(Game, AWindowWithoutTheFocusStandsStill)
{
    Playthrough play;
    play.Start();
    play.EnterMission(1);
    // Without ships the lists of places would be equal even if the game ran on, so the test stops
    // here if too few come.
    ASSERT_TRUE(play.RunUntil([] { return fighterList.size() > 2; }, 60.0f));
    const auto places = [] {
        std::vector<Vec3> all;
        all.reserve(fighterList.size());
        for (const CKGameObject* ship : fighterList)
            all.push_back(ship->position);
        return all;
    };

    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // One frame passes before the places are noted, so that the game has taken in the loss of
    // focus.
    play.Frame();
    const std::vector<Vec3> before = places();
    play.Run(5.0f);
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(gameMusic.IsPlaying());

    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    play.Run(5.0f);
    EXPECT_NE(places(), before);
    EXPECT_TRUE(gameMusic.IsPlaying());
}

TEST(Game, LeavingABattleLeavesNoLightAndNoSoundBehind)
{
    Ears ears;
    Playthrough play;
    play.Start();
    play.WaitForScreen("main_menu");
    const float volume = settings.soundVolume;

    size_t soundCount = 0;
    for (int round = 0; round < 3; ++round) {
        play.EnterMission(12);
        SeedRandom(1); // once play has begun, so that every round fights the same battle
        EXPECT_EQ(gameMusic.FileName(), "main.mp3");
        EXPECT_TRUE(gameMusic.IsPlaying() && !menuMusic.IsPlaying());
        hands::TapKey(SDL_SCANCODE_LSHIFT);
        hands::PressMouse();
        play.Run(20.0f);
        hands::ReleaseMouse();
        play.AbandonMission();
        // Abandoning may end on the credits or straight on the menu; both roads must meet before
        // the checks below.
        if (play.Screen() == "credits") {
            hands::TapKey(SDL_SCANCODE_RETURN);
            play.Run(0.1f);
            play.Click("menu");
        }

        EXPECT_TRUE(menuMusic.IsPlaying() && !gameMusic.IsPlaying());
        EXPECT_EQ(settings.soundVolume, volume);
        EXPECT_EQ(timeScale, 1.0f);
        EXPECT_FALSE(audio.GetSound("permfield.wav", SoundMode::Plain)->IsPlaying());
        for (int light = 1; light < platform::kLightCount; ++light)
            EXPECT_FALSE(renderer.IsLightEnabled(light));
        // The first round sets the mark; the later rounds fight the same seeded battle and must
        // not add to it.
        if (round == 0)
            soundCount = audio.soundManager.Count();
        EXPECT_EQ(audio.soundManager.Count(), soundCount);
    }
    EXPECT_THAT(play.log.Complaints(), testing::IsEmpty());
}

TEST(Game, EscLeadsOutOfAGameWhoseContentIsMissing)
{
    for (const char* folder : {"Korvel/Missions", "Korvel/Skybox", "Korvel/Objects", "Korvel/Textures",
                               "Korvel/Effects", "Korvel/Music"}) {
        SCOPED_TRACE(folder);
        Playthrough play;
        play.sandbox.Remove(folder);
        play.Start();
        play.EnterMission(16);
        hands::PressMouse(hands::MouseButton::Left);
        hands::PressMouse(hands::MouseButton::Right);
        play.Run(3.0f);
        hands::ReleaseMouse(hands::MouseButton::Left);
        hands::ReleaseMouse(hands::MouseButton::Right);
        play.Picture();
        play.AbandonMission();
        // The loss has to reach the log; an empty one would mean that the folder was never missed.
        EXPECT_THAT(play.log.Complaints(), testing::Not(testing::IsEmpty()));
    }
}

} // namespace
