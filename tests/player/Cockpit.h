#pragma once

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/input/KInput.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "player/KSpaceCamera.h"
#include "player/KWeaponSystem.h"
#include "tests/support/BusText.h"
#include "tests/support/Display.h"
#include "tests/support/Hands.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>

class CKFighter;

// The player's seat: the game's own content and key bindings, real input devices, and a space camera that is
// run frame by frame in the application's order.
class Cockpit : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 128.0f;
    static constexpr int kNone = -1;

    static constexpr SDL_Scancode kFireKey = SDL_SCANCODE_SPACE;
    static constexpr SDL_Scancode kRocketKey = SDL_SCANCODE_LCTRL;
    static constexpr SDL_Scancode kShieldKey = SDL_SCANCODE_LSHIFT;
    static constexpr SDL_Scancode kZoomKey = SDL_SCANCODE_Z;
    static constexpr SDL_Scancode kCloserKey = SDL_SCANCODE_W;
    static constexpr SDL_Scancode kBackKey = SDL_SCANCODE_S;

    enum class View { Inside, Behind };

    Cockpit();
    ~Cockpit() override;

    // A new game in place of the last, a second old, with the ship facing -x and +z up.
    Status Board(int laserKind, int rocketKind, View view = View::Inside, int sky = 0);
    void Leave();

    // Afterwards the bus holds what this frame posted, and what is posted on it is seen by the next frame.
    void Frame(float seconds = kFrame);
    void Run(float seconds, const std::function<void()>& afterEachFrame = {});
    // Ends with the frame that sees the press.
    void Tap(SDL_Scancode key);
    // Posts as something that updates before the ship does, in the next frame, and runs that frame.
    void FrameWith(const std::function<void()>& post, float seconds = kFrame);

    // A gun platform, which stays where it is put.
    CKFighter& PlaceEnemy(const Vec3& point);

    static int LightsInUse();

    Sandbox sandbox;
    LogCapture log;
    std::unique_ptr<platform::Window> window;
    CKInput input;
    std::unique_ptr<CKSpaceCamera> camera;
    std::vector<std::unique_ptr<CKFighter>> enemies;

private:
    std::function<void()> early;
};

template <typename Walk>
auto Collect(const Walk& walk)
{
    std::vector<std::decay_t<decltype(*walk.begin())>> records;
    for (const auto& record : walk)
        records.push_back(record);
    return records;
}

// What the last frame posted with a lifetime of 1, without what lingers from the frame before.
std::vector<std::string> FreshText(std::string_view channel);
