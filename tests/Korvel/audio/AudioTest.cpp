/*
 * Checks the sound system by listening: the fixture writes tone files to a sandbox, the tests play
 * them through the global audio objects, and level, pitch and balance are measured in what Ears
 * records. Play positions are counted by adding up the seconds listened, of which each Hear takes
 * 0.15 and measures the last 0.1. Settings, time scale and posted messages are global, so the
 * fixture's constructor resets them before each test.
 */
#include "Korvel/audio/KMusic.h"
#include "Korvel/audio/KSoundEventPlayer.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "tests/support/Ears.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

// The test sounds hold a low note and then a high one, so the pitch tells the play position.
constexpr float kLow = 440.0f, kHigh = 880.0f, kNoteSeconds = 0.5f;
constexpr float kPitchTolerance = 25.0f;
constexpr float kSilence = 1e-5f;

class Audio : public testing::Test {
protected:
    Audio()
    {
        settings = {};
        settings.soundVolume = settings.musicVolume = 1.0f;
        soundTimeScale = 1.0f;
        commandManager.Clear();
        for (const std::string name : {"tone", "laser", "fighter_exp", "flagship_exp"})
            sandbox.Write("Korvel/Sounds/" + name + ".wav", MakeToneFile({kLow, kHigh}, kNoteSeconds));
        sandbox.Write("Korvel/Music/tune.mp3", MakeToneFile({kLow, kHigh}, kNoteSeconds, SoundFormat::Mp3));
    }

    // Lets the mixer's fades settle first. Takes 0.15 seconds.
    Recording Hear()
    {
        ears->Listen(0.05f);
        return ears->Listen(0.1f);
    }

    glm::vec2 LevelsAt(const Vec3& position)
    {
        audio.soundManager.StopAll();
        CKSound* sound = audio.GetSound("tone.wav", SoundMode::Spatial);
        sound->SetPosition(position, Vec3(0.0f));
        sound->Play();
        return Hear().Levels();
    }

    Sandbox sandbox;
    LogCapture log;
    std::optional<Ears> ears{std::in_place};
};

} // namespace

TEST_F(Audio, VolumeFollowsTheCurveForOldSoundsAndNew)
{
    // Written as tone.wav: the lookup of files does not mind the case.
    CKSound* sound = audio.GetSound("TONE.wav", SoundMode::Plain);
    sound->Play(Playback::Loop);
    const float full = Hear().Level();
    ASSERT_GT(full, 0.1f);
    const auto decibels = [&] { return 20.0f * std::log10(Hear().Level() / full); };

    // Volume 0 is 70 dB down, 7 is no louder than the 1 it is compared with, and 0.5 gives -4.37
    // dB, a factor of about 0.605.
    for (const auto& [volume, expected] : {std::pair{0.0f, -70.0f}, {7.0f, 0.0f}, {0.5f, -4.37f}}) {
        settings.soundVolume = volume;
        audio.ApplySoundVolume();
        EXPECT_NEAR(decibels(), expected, 0.1f) << volume;
    }
    sound->Stop();
    audio.GetSound("laser.wav", SoundMode::Plain)->Play();
    EXPECT_NEAR(decibels(), -4.37f, 0.1f);
}

TEST_F(Audio, ASoundStartsAtThePitchOfTheTimeScale)
{
    CKSound* sound = audio.GetSound("tone.wav", SoundMode::Plain);
    // A time scale of 0 would leave no pitch at all, so there the sound is expected at its own.
    for (const auto& [scale, pitch] : {std::pair{0.5f, kLow / 2}, {2.0f, kLow * 2}, {0.0f, kLow}}) {
        soundTimeScale = scale;
        audio.soundManager.StopAll();
        sound->Play();
        EXPECT_NEAR(Hear().Pitch(), pitch, kPitchTolerance) << scale;
    }
}

TEST_F(Audio, OnlyRewindingOrRunningOutMovesThePlayPosition)
{
    CKSound* sound = audio.GetSound("tone.wav", SoundMode::Plain);
    sound->Play();
    ears->Listen(kNoteSeconds);
    // At 0.5 seconds, where the high note begins. A second Play must go on from there; a restart
    // would give the low note.
    sound->Play();
    EXPECT_NEAR(Hear().Pitch(), kHigh, kPitchTolerance);

    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_LT(Hear().Level(), kSilence);
    // Stopped at 0.65 seconds; the silent 0.15 of the last Hear must not count, and the sound
    // resumes where it was.
    sound->Play();
    EXPECT_NEAR(Hear().Pitch(), kHigh, kPitchTolerance);

    sound->Rewind();
    EXPECT_NEAR(Hear().Pitch(), kLow, kPitchTolerance);
    ears->Listen(2 * kNoteSeconds);
    EXPECT_FALSE(sound->IsPlaying());

    sound->Play(Playback::Loop);
    // Having run out, the sound starts from the beginning; one whole round of a second brings it
    // back to the low note.
    ears->Listen(2 * kNoteSeconds);
    EXPECT_NEAR(Hear().Pitch(), kLow, kPitchTolerance);
}

TEST_F(Audio, ASpatialSoundIsHeardFromItsSide)
{
    for (const bool hrtf : {false, true}) {
        ears.emplace(hrtf);
        // With the listener facing -x and z up, -y is to the right; x of the levels is the left
        // ear, y the right.
        const glm::vec2 fromRight = LevelsAt({0, -10, 0}), fromLeft = LevelsAt({0, 10, 0});
        EXPECT_GT(fromRight.y, 1.2f * fromRight.x) << hrtf;
        EXPECT_GT(fromLeft.x, 1.2f * fromLeft.y) << hrtf;
    }
}

TEST_F(Audio, TheListenerTurnsWithTheShipButPlainSoundsStayCentred)
{
    constexpr float kBalance = 1.05f, kSided = 1.2f; // the louder ear over the other
    const Vec3 ahead(-10, 0, 0);
    const struct {
        int channels, bitRate;
    } formats[]{{2, 16}, {1, 16}}; // filtered for each ear, then merely panned
    for (const auto& [channels, bitRate] : formats) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        settings.channels = channels;
        settings.bitRate = bitRate;
        // Made only now, since FiltersEachEar takes no arguments and the settings above must be in
        // place when it is asked.
        ears.emplace(CKAudio::FiltersEachEar());

        // The player's ship at the origin, facing -x with +z up.
        CKCamera camera;
        camera.lookAt = {-1, 0, 0};
        renderer.SetCamera(camera, true);
        const glm::vec2 before = LevelsAt(ahead);
        EXPECT_LT(std::max(before.x, before.y), kBalance * std::min(before.x, before.y));

        // The inverse view's first row is the screen's right in the world. In this left-handed space that is
        // up x ahead, -y here, and not ahead x up, which points left. Turning the nose that way turns the
        // ship right, and what was ahead is then on the left.
        const Vec3 right = Vec3(renderer.inverseView[0]);
        camera.lookAt = camera.eye + right;
        renderer.SetCamera(camera, true);
        const glm::vec2 after = LevelsAt(ahead);
        EXPECT_GT(after.x, kSided * after.y);

        // Rolled onto its side, the ship hears what is above it from one side.
        camera.lookAt = {-1, 0, 0};
        camera.up = right;
        renderer.SetCamera(camera, true);
        const glm::vec2 rolled = LevelsAt({0, 0, 10});
        EXPECT_GT(std::max(rolled.x, rolled.y), kSided * std::min(rolled.x, rolled.y));

        audio.soundManager.StopAll();
        audio.GetSound("laser.wav", SoundMode::Plain)->Play();
        const glm::vec2 plain = Hear().Levels();
        EXPECT_GT(plain.x, kSilence);
        EXPECT_LT(std::max(plain.x, plain.y), kBalance * std::min(plain.x, plain.y));
    }
}

TEST_F(Audio, AListenerGivenNoFacingKeepsTheLastOne)
{
    const Vec3 eye(0, 0, 0), ahead(-10, 0, 0), top(0, 0, 1);
    // A facing other than the starting one, so that keeping it can be told from falling back to
    // the start.
    audio.SetListener(eye, Vec3(0, -1, 0), top); // facing to the right of the first facing
    const glm::vec2 turned = LevelsAt(ahead);
    ASSERT_GT(turned.x, 1.2f * turned.y);

    // Three ways to leave the directions undefined: looking at the eye itself, an up along the
    // line of sight, and an up of length zero.
    const struct {
        Vec3 lookAt, up;
    } blind[]{{eye, top}, {Vec3(0, -1, 0), Vec3(0, -2, 0)}, {ahead, Vec3(0)}};
    for (const auto& c : blind) {
        audio.SetListener(eye, c.lookAt, c.up);
        const glm::vec2 levels = LevelsAt(ahead);
        EXPECT_NEAR(levels.x, turned.x, 0.01f * turned.x) << "case " << &c - blind;
        // Measured against the louder left ear, as a hundredth of the quiet one could be too
        // strict.
        EXPECT_NEAR(levels.y, turned.y, 0.01f * turned.x) << "case " << &c - blind;
    }
}

TEST_F(Audio, OnlySpatialSoundsFadeWithTheDistanceFromTheListener)
{
    CKSound* plain = audio.GetSound("laser.wav", SoundMode::Plain);
    plain->Play();
    const float plainLevel = Hear().Level();

    const Vec3 listener(5, 60, 700);
    audio.SetListener(listener, listener + Vec3(-1, 0, 0), Vec3(0, 0, 1));
    EXPECT_NEAR(Hear().Level(), plainLevel, 0.01f);

    const float close = LevelsAt(listener + Vec3(-2, 0, 0)).x;
    // The shares fit 10 / distance with limits at both ends: full at 10, 10/40 = 0.25, and at 4000
    // the 0.025 that belongs to 400.
    for (const auto& [distance, share] : {std::pair{10.0f, 1.0f}, {40.0f, 0.25f}, {4000.0f, 0.025f}})
        EXPECT_NEAR(LevelsAt(listener + Vec3(-distance, 0, 0)).x / close, share, share / 20) << distance;
}

TEST_F(Audio, ExclusiveRequestsGetCopiesOfTheirOwnFromOneDecoding)
{
    const auto reserve = [] { return audio.GetSound("tone.wav", SoundMode::Spatial, SoundUse::Exclusive); };
    CKSound* first = reserve();
    // With the files gone, further copies can only come from what the first request decoded.
    sandbox.Remove("Korvel/Sounds");
    CKSound* last = nullptr;
    for (int copy = 0; copy < 1000; ++copy)
        last = reserve();
    last->Play();
    EXPECT_GT(Hear().Level(), 0.1f);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(audio.GetSound("tone.wav", SoundMode::Plain), first);

    audio.soundManager.StopAll();
    EXPECT_FALSE(last->IsPlaying());
    // The first copy was idle all along, yet stayed reserved; StopAll makes it available again.
    EXPECT_EQ(reserve(), first);
}

TEST_F(Audio, BadFilesAreLoggedAndSilent)
{
    const std::string wave = MakeToneFile({kLow}, 0.1f);
    // A WAV header usually takes 44 bytes, so 30 end inside it, while 40 and the four of the size
    // make a header with no sound after it.
    sandbox.Write("Korvel/Sounds/cut.wav", wave.substr(0, 30));
    sandbox.Write("Korvel/Sounds/hollow.wav",
                  wave.substr(0, 40) + "\xF0\xFF\xFF\x7F"); // claims two gigabytes
    sandbox.Write("Korvel/Sounds/text.wav", "This is not a sound.");
    for (const std::string name : {"missing.wav", "cut.wav", "hollow.wav", "text.wav"}) {
        CKSound* sound = audio.GetSound(name, SoundMode::Spatial);
        sound->Play();
        EXPECT_FALSE(sound->IsPlaying()) << name;
        EXPECT_TRUE(log.Contains(name));
    }

    ASSERT_EQ(menuMusic.Open("tune.mp3", Playback::Loop), Status::Ok);
    EXPECT_EQ(menuMusic.Open("missing.mp3", Playback::Loop), Status::Fail);
    menuMusic.Play();
    // The failed Open has also dropped the tune loaded before it, so Play finds nothing to start.
    EXPECT_FALSE(menuMusic.IsPlaying());
    EXPECT_LT(Hear().Level(), kSilence);
}

TEST_F(Audio, WithoutADeviceEveryCallIsTaken)
{
    audio.Init();
    ASSERT_EQ(audio.Device(), nullptr);
    CKSound* sound = audio.GetSound("tone.wav", SoundMode::Spatial);
    sound->SetPosition(Vec3(1.0f), Vec3(0.0f));
    sound->Play(Playback::Loop);
    // Without a device a sound does not count as playing, while music, checked below, does once
    // Play is called.
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(menuMusic.Open("missing.mp3", Playback::Loop), Status::Fail);
    EXPECT_EQ(menuMusic.Open("tune.mp3", Playback::Loop), Status::Ok);
    menuMusic.Play();
    menuMusic.Update();
    EXPECT_TRUE(menuMusic.IsPlaying());
}

TEST_F(Audio, MusicWaitsForPlayPausesInPlaceAndLoops)
{
    ASSERT_EQ(gameMusic.Open("tune.mp3", Playback::Loop), Status::Ok);
    gameMusic.Update();
    EXPECT_LT(Hear().Level(), kSilence);
    gameMusic.Play();
    const float full = Hear().Level();
    ears->Listen(kNoteSeconds);

    gameMusic.Pause();
    gameMusic.Update();
    EXPECT_LT(Hear().Level(), kSilence);
    gameMusic.Play();
    // 0.15 heard and 0.5 listened to before the pause make 0.65 seconds, in the high note; the
    // pause adds nothing.
    EXPECT_NEAR(Hear().Pitch(), kHigh, kPitchTolerance);

    ears->Listen(0.3f);
    gameMusic.Update();
    // 0.8 and 0.3 make 1.1 seconds, which in a track of one second is 0.1 of the next round.
    EXPECT_NEAR(Hear().Pitch(), kLow, kPitchTolerance);

    gameMusic.Stop();
    gameMusic.Play();
    EXPECT_LT(Hear().Level(), kSilence);

    settings.musicVolume = 0.5f;
    gameMusic.Open("tune.mp3", Playback::Once);
    gameMusic.Play();
    // The curve of the sounds holds for music too: -4.37 dB is 10^(-4.37/20) = 0.605.
    EXPECT_NEAR(Hear().Level() / full, 0.605f, 0.01f);
    ears->Listen(3 * kNoteSeconds);
    gameMusic.Update();
    EXPECT_FALSE(gameMusic.IsPlaying());
    EXPECT_TRUE(gameMusic.IsLoaded());
}

// A long track is held in pieces, which must follow one another and loop as one.
TEST_F(Audio, ATrackOfManyPiecesPlaysThroughAndLoopsWhole)
{
    constexpr float kLongNote = 24.0f; // two of them make over a million samples
    sandbox.Write("Korvel/Music/long.wav", MakeToneFile({kLow, kHigh}, kLongNote));
    ASSERT_EQ(gameMusic.Open("long.wav", Playback::Loop), Status::Ok);
    gameMusic.Play();
    // To 47.6 of 48 seconds. With 0.15 heard and 0.3 more, the track stands at 48.05, just past
    // the loop.
    ears->Listen(2 * kLongNote - 0.4f);
    EXPECT_NEAR(Hear().Pitch(), kHigh, kPitchTolerance);
    ears->Listen(0.3f);
    EXPECT_NEAR(Hear().Pitch(), kLow, kPitchTolerance);
}

TEST_F(Audio, EventsPlayFromTheirPoolAtTheirScaledPosition)
{
    settings.soundVolume = 0.2f; // so that several at once do not reach the limiter
    CKSoundEventPlayer player;
    player.Init();
    const auto levelOf = [&](const SoundEvent& event, int count) {
        audio.soundManager.StopAll();
        commandManager.Clear();
        for (int i = 0; i < count; ++i)
            event.Post();
        player.Update(0.0f);
        return Hear().Level();
    };
    const float one = levelOf({"laser", Vec3(-10, 0, 0)}, 1);
    ASSERT_GT(one, kSilence);
    // Five events, but only four copies sound; started together with the same wave, their levels
    // simply add up.
    EXPECT_NEAR(levelOf({"fighter_exp", Vec3(-10, 0, 0)}, 5) / one, 4.0f, 0.1f);
    // A fifth of the level is that of distance 50 by the rule of 10 / distance, so 1000 is heard
    // as 50.
    EXPECT_NEAR(levelOf({"flagship_exp", Vec3(-1000, 0, 0)}, 1) / one, 10.0f / 50.0f, 0.01f);
    // Unlike file names, event names must match in case.
    EXPECT_LT(levelOf({"LASER"}, 1), kSilence);
}
