/*
 * Sets up a cockpit for the player tests and runs it one frame at a time. Frame first draws and
 * ticks the bus, then reads input, then updates the camera and the enemies, so what one frame
 * posts is there for the next to draw. Much of the state is global, so the constructor sets the
 * settings, time scale and random seed afresh, and Leave empties the fighter list and the bus
 * between games.
 */
#include "tests/player/Cockpit.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KFighter.h"
#include "platform/Window.h"

Cockpit::Cockpit() : window(OpenOffscreenWindow(1024, 768))
{
    sandbox.AddGameContent();
    settings = {};
    settings.screenWidth = 1024;
    settings.screenHeight = 768;
    settings.mouseSpeed = 0.0f;
    settings.gamePlaying = true;
    timeScale = 1.0f;
    SeedRandom(1);
    input.Init(window->events.input);
    EXPECT_EQ(input.LoadActions("Korvel\\Korvel.act"), Status::Ok);
}

// The renderer shuts down while the window still exists, as members are destroyed only after this
// body.
Cockpit::~Cockpit()
{
    Leave();
    renderer.Shutdown();
}

Status Cockpit::Board(int laserKind, int rocketKind, View view, int sky)
{
    Leave();
    cockpitView = view == View::Behind;
    camera = std::make_unique<CKSpaceCamera>(sky);
    camera->SetShieldEnergy(1.0f);
    const Status status = camera->Load(CKSpaceCamera::Scene::Game);
    camera->SelectWeapons(laserKind, rocketKind);
    renderer.SetCamera(*camera, true);
    Run(1.0f);
    return status;
}

void Cockpit::Leave()
{
    // The list holds bare pointers, so it is emptied before the ships go.
    fighterList.clear();
    camera.reset();
    enemies.clear();
    commandManager.Clear();
    renderer.zoom = renderer.targetZoom = kNoZoom;
}

void Cockpit::Frame(float seconds)
{
    renderer.RenderFrame();
    commandManager.Tick();

    frameTime = seconds;
    soundTimeScale = timeScale;
    window->events.Poll();
    input.Update();
    // Emptied before it is called, so that each post runs in one frame only.
    if (early)
        std::exchange(early, {})();
    EXPECT_EQ(camera->Update(seconds * timeScale), Status::Ok);
    for (const auto& enemy : enemies)
        enemy->Update(seconds * timeScale);
}

void Cockpit::Run(float seconds, const std::function<void()>& afterEachFrame)
{
    // Rounded up: 1 second makes 128 frames, 0.01 makes 2.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (int frame = 0; frame < frames; ++frame) {
        Frame();
        if (afterEachFrame)
            afterEachFrame();
    }
}

void Cockpit::Tap(SDL_Scancode key)
{
    Frame(); // in which the last tap is released
    hands::PressKey(key);
    Frame();
    hands::ReleaseKey(key);
}

void Cockpit::FrameWith(const std::function<void()>& post, float seconds)
{
    early = post;
    Frame(seconds);
}

CKFighter& Cockpit::PlaceEnemy(const Vec3& point)
{
    constexpr int kGunPlatform = 12;
    // The reference stays good as the vector grows, since that holds pointers, and ends with
    // Leave.
    CKFighter& enemy = *enemies.emplace_back(std::make_unique<CKFighter>(kGunPlatform));
    EXPECT_EQ(enemy.Init(), Status::Ok);
    enemy.Launch(point, Vec3(0.0f), CKShip::kNoFleet);
    enemy.hull = enemy.hullMax = 1000.0f;
    enemy.shield = 0.0f;
    return enemy;
}

int Cockpit::LightsInUse()
{
    int count = 0;
    // Light 0 is left out of the count.
    for (int light = 1; light < platform::kLightCount; ++light)
        count += renderer.IsLightEnabled(light);
    return count;
}

std::vector<std::string> FreshText(std::string_view channel)
{
    std::vector<std::string> texts;
    for (const CKMessage& message : Messages(channel))
        if (message.ttl == 1)
            texts.push_back(message.command + " " + message.argument);
    return texts;
}
