#pragma once

#include "game/KGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

#include <functional>

class CKGameHud;

// The whole game, played from a sandbox with the real content and the first settings, off screen and on a
// stepped clock. It is worked only through input events. Frames are not drawn unless a picture is asked for.
//
// Change `settings` or the sandbox's files between construction and `Start`. The steps that wait for
// something throw, which fails the test, if it does not come.
class Playthrough {
public:
    enum class Difficulty { Novice, Experienced, Professional, Superman };

    explicit Playthrough(uint32_t seed = 1);
    ~Playthrough();

    // Writes `settings` to the settings file and starts the program, up to its logo.
    void Start();
    // Ends the program, and starts it again from the files it left.
    void Restart();
    void Stop();

    // False once the program has ended.
    bool Frame();
    bool HasEnded() const { return !running; }
    void Run(float seconds);
    // False if the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // Until that screen is up and no longer fading.
    void WaitForScreen(std::string_view name);
    // Runs one frame and draws it.
    Screenshot Picture();

    // Points at a control of the current screen and clicks it.
    void Click(std::string_view control);
    void PointAt(std::string_view control);

    // From the logo or the main menu, through the mission list, to the first frame of play. Missions count
    // from 1, and all are open.
    void EnterMission(int number, Difficulty difficulty = Difficulty::Novice);
    // From the difficulty screen.
    void ChooseDifficulty(Difficulty difficulty);
    // Waits until the briefing's mission is built, and presses a key.
    void LeaveBriefing();
    // Through the pause box, up to whichever menu follows.
    void AbandonMission();
    // From wherever the player is, by what a player can do. False at a dead end.
    bool FindTheMainMenu();

    std::string_view Screen() const;
    const CKGameHud& Hud() const;
    CKGame& Game() const { return *game; }

    float step = 1.0f / 60.0f; // seconds a frame
    bool drawing = false;
    // Called before each frame, when the bus holds what the HUD is about to be told.
    std::function<void()> beforeFrame;
    // Calls `watch` at the end of the updates of every frame from now on, while the bus still holds what was
    // posted in them. It comes after the updates that there are now, so call it once the mission is under
    // way.
    void WatchEachFrame(std::function<void()> watch);

    Sandbox sandbox;
    LogCapture log;

private:
    void Launch();
    void Await(std::string_view what, const std::function<bool()>& done);

    std::unique_ptr<CKGame> game;
    bool running = false;
};
