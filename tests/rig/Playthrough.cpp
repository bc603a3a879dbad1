/*
 * Plays the whole game from a test by sending input and stepping frames, and finds its way by the
 * name of the screen that is up. Construction prepares the sandbox and `settings`; `Start` then
 * saves them and launches a fresh game. The waits come down to `RunUntil`, which steps `Frame`
 * until a condition holds, the time is up or the game ends, and `Await` turns such a failure into
 * an exception. The steps through the menus are chains of waits and clicks, so each must be called
 * on or shortly before the screen it expects.
 */
#include "tests/rig/Playthrough.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/interface/KInterface.h"
#include "Korvel/render/KGraphics.h"
#include "platform/GraphicsDevice.h"
#include "player/KSpaceCamera.h"
#include "screens/KGameInterface.h"
#include "tests/support/Hands.h"
#include "tests/support/Headless.h"

#include <fmt/core.h>

#include <utility>

namespace {

constexpr float kPatience = 20.0f; // seconds

} // namespace

Playthrough::Playthrough(uint32_t seed)
{
    GoHeadless();
    SeedRandom(seed);
    sandbox.AddGameContent();
    settings = {};
    sandbox.Write(kSettingsFile, sandbox.Read(FIRST_SETTINGS));
    CKLoader::ReadSettings(kSettingsFile);
    // Set after the read, so that the file has no say in it.
    settings.allLevels = true;
}

Playthrough::~Playthrough()
{
    Stop();
}

void Playthrough::Start()
{
    // `Launch` puts `settings` back to its defaults, so what a test has changed lives on only in
    // this file.
    CKLoader::WriteSettings(kSettingsFile);
    Launch();
}

void Playthrough::Restart()
{
    Stop();
    Launch();
}

namespace {

// A test's own update, after the game's.
class CKFrameWatch final : public CKLoopEntity {
public:
    explicit CKFrameWatch(std::function<void()> watch) : watch(std::move(watch)) {}

    Status Update(float /*dt*/) override
    {
        watch();
        return Status::Ok;
    }

private:
    std::function<void()> watch;
};

// The game, which a test may watch from within the frame.
class CKWatchedGame final : public CKGame {
public:
    void Watch(std::function<void()> watch)
    {
        entities.push_back(std::make_unique<CKFrameWatch>(std::move(watch)));
    }
};

} // namespace

// Needs a launched game. The watch belongs to that game, so `Restart` drops it, while
// `beforeFrame` stays.
void Playthrough::WatchEachFrame(std::function<void()> watch)
{
    static_cast<CKWatchedGame&>(*game).Watch(std::move(watch)); // the only kind that `Launch` makes
}

void Playthrough::Launch()
{
    // As in a new process.
    settings = {};
    timeScale = soundTimeScale = 1.0f;
    cockpitView = true;

    game = std::make_unique<CKWatchedGame>();
    game->clock.SetFixedStep(step);
    running = !Failed(game->Init(CKGame::kTitle));
    if (!running)
        throw std::runtime_error("the game did not start");
}

void Playthrough::Stop()
{
    // `Restart` and the destructor may come after a `Stop`, when there is no game left to shut
    // down.
    if (game)
        game->Shutdown();
    game.reset();
    running = false;
}

bool Playthrough::Frame()
{
    if (!running)
        return false;
    if (beforeFrame)
        beforeFrame();
    // The device counts as lost while nothing is to be drawn. The step is handed over anew each
    // frame, so a test may change it midway.
    renderer.Device()->SetLost(!drawing);
    game->clock.SetFixedStep(step);
    return running = !Failed(game->Frame());
}

void Playthrough::Run(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Playthrough::RunUntil(const std::function<bool()>& done, float seconds)
{
    // `done` is asked first, so a condition that holds already costs no frame. At the usual step
    // `Run(1.0f)` makes 60 frames: the last begins at 59/60, and after it `passed` has reached 1.
    for (double passed = 0.0; !done(); passed += step)
        if (passed >= seconds || !Frame())
            return false;
    return true;
}

void Playthrough::Await(std::string_view what, const std::function<bool()>& done)
{
    if (!RunUntil(done, kPatience))
        throw std::runtime_error(fmt::format("waited in vain for {}, on the screen {}", what, Screen()));
}

void Playthrough::WaitForScreen(std::string_view name)
{
    Await(name, [&] { return Screen() == name && !game->Screens().IsFading(); });
}

Screenshot Playthrough::Picture()
{
    const bool wasDrawing = std::exchange(drawing, true);
    Frame();
    drawing = wasDrawing;
    return {};
}

void Playthrough::PointAt(std::string_view control)
{
    const CKWindow* window = game->Screens().CurrentScreen().FindWindow(control);
    if (!window)
        throw std::runtime_error(fmt::format("no {} on the screen {}", control, Screen()));

    // By way of the corner, so that the mouse moves even if it is there already.
    hands::MoveMouse({-settings.screenWidth, -settings.screenHeight});
    Frame();
    hands::MoveCursor({0, 0}, window->GetPosition() + window->GetHalfSize());
    Frame();
}

void Playthrough::Click(std::string_view control)
{
    PointAt(control);
    hands::Click();
    Frame();
    Frame();
}

void Playthrough::EnterMission(int number, Difficulty difficulty)
{
    WaitForScreen("main_menu");
    Click("load_game");
    WaitForScreen("load_game");
    // The buttons count from 1, `settings.missionIndex` from 0.
    Click(fmt::format("save{}", number));
    ChooseDifficulty(difficulty);
    LeaveBriefing();
}

void Playthrough::ChooseDifficulty(Difficulty difficulty)
{
    // In the order of `Difficulty`, whose value is the index.
    constexpr std::array kButtons{"novice", "experienced", "professional", "superman"};
    WaitForScreen("select_level");
    Click(kButtons[static_cast<size_t>(difficulty)]);
}

void Playthrough::LeaveBriefing()
{
    WaitForScreen("loading");
    Await("the mission to be built", [&] {
        // Looked up afresh each frame, since the prompt may not be there yet.
        const CKWindow* prompt = game->Screens().CurrentScreen().FindWindow("press");
        return prompt && prompt->IsVisible();
    });
    hands::TapKey(SDL_SCANCODE_RETURN);
    Await("play to begin", [] { return settings.gamePlaying; });
}

void Playthrough::AbandonMission()
{
    hands::TapKey(SDL_SCANCODE_ESCAPE);
    WaitForScreen("sure");
    Click("yes");
    Await("a menu", [&] { return Screen() != "sure" && !game->Screens().IsFading(); });
}

// Each round waits for a settled screen and makes the one move that suits it. It gives up after
// twelve rounds, when a picture outlasts its limit or when the program ends.
bool Playthrough::FindTheMainMenu()
{
    constexpr int kMostMoves = 12;
    constexpr float kLongestPicture = 180.0f; // seconds
    const auto isSettled = [&] {
        return Screen() != "logo" && Screen() != "final" && !game->Screens().IsFading();
    };
    const auto tap = [&](SDL_Scancode key) {
        hands::TapKey(key);
        Frame();
        Frame();
    };

    for (int move = 0; move < kMostMoves && RunUntil(isSettled, kLongestPicture); ++move) {
        const std::string_view screen = Screen();
        if (screen == "main_menu")
            return Frame();
        if (screen == "hud") {
            tap(SDL_SCANCODE_ESCAPE);
        } else if (screen == "sure") {
            Click("yes");
        } else if (screen == "loading") {
            Run(3 * step);
            tap(SDL_SCANCODE_RETURN);
        } else {
            tap(SDL_SCANCODE_RETURN); // ends a name
            // If the key has changed the screen, the next round deals with the new one. A screen
            // without a `menu` control makes `Click` throw rather than end in false.
            if (Screen() == screen)
                Click("menu");
        }
    }
    return false;
}

std::string_view Playthrough::Screen() const
{
    return game->Screens().CurrentScreenName();
}

const CKGameHud& Playthrough::Hud() const
{
    return game->Screens().Hud();
}
