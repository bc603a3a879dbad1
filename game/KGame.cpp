#include "game/KGame.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/audio/KSoundEventPlayer.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KExplosionPool.h"
#include "game/KMission.h"
#include "player/KSpaceCamera.h"
#include "screens/KGameInterface.h"

namespace {

constexpr int kSkyCount = 16;
constexpr std::string_view kMenuTrack = "mainmenu2.mp3";
constexpr std::string_view kBattleTrack = "main.mp3";

void SetSoundVolume(float volume)
{
    settings.soundVolume = volume;
    audio.ApplySoundVolume();
}

} // namespace

CKGame::CKGame() = default;

CKGame::~CKGame()
{
    fighterList.clear();
}

template <typename Entity>
Entity* CKGame::Append(std::unique_ptr<Entity> entity)
{
    Entity* appended = entity.get();
    entities.push_back(std::move(entity));
    return appended;
}

template <typename Entity>
void CKGame::Delete(Entity*& entity)
{
    std::erase_if(entities, [&](const auto& owned) { return owned.get() == entity; });
    entity = nullptr;
}

Status CKGame::Init(std::string_view title)
{
    if (Failed(CKApplication::Init(title))) {
        Log("Can't init application\n");
        return Status::Fail;
    }

    // The screen manager brings the sound back, and starts the music, as the logo leaves.
    screenManager = Append(std::make_unique<CKGameInterface>());
    screenManager->savedSoundVolume = settings.soundVolume;
    screenManager->Init();
    SetSoundVolume(0.0f);

    Append(std::make_unique<CKSoundEventPlayer>())->Init();
    BuildMenuScene();

    // So that the time spent loading is nobody's frame time.
    if (Failed(CKApplication::Frame()))
        return Report(Status::Fail);
    // Silent, whatever that frame did, until the screen manager brings the sound back.
    SetSoundVolume(0.0f);
    menuMusic.Open(kMenuTrack, Playback::Once);
    return Status::Ok;
}

Status CKGame::Frame()
{
    if (Failed(CKApplication::Frame())) {
        Log("app exit\n");
        return Status::Fail;
    }
    if (!appActive)
        return Status::Ok;

    input.Update();
    soundTimeScale = timeScale;
    UpdateEntities(frameTime * timeScale);
    if (explosionPool)
        explosionPool->Update(frameTime * timeScale);
    renderer.RenderFrame();
    menuMusic.Update();
    gameMusic.Update();

    const Status status = ChangeSceneIfAsked();
    commandManager.Tick();
    return status;
}

Status CKGame::UpdateEntities(float dt)
{
    for (const auto& entity : entities)
        if (Failed(entity->Update(dt)))
            return Report(Status::Fail);
    return Status::Ok;
}

// A scene is built in silence, and the time that takes is let pass in an engine frame of its own.
Status CKGame::ChangeSceneIfAsked()
{
    using Step = GameModeChange::Step;
    for (const GameModeChange& change : GameModeChange::Posted()) {
        if (change.step != Step::BuildGame && (change.step != Step::LeaveGame || !gameCamera))
            continue;

        const float volume = settings.soundVolume;
        SetSoundVolume(0.0f);
        if (change.step == Step::BuildGame)
            StartGame();
        else
            LeaveGame();
        SetSoundVolume(volume);
        return CKApplication::Frame();
    }
    return Status::Ok;
}

void CKGame::StartGame()
{
    timeScale = 1.0f;
    ClearScene();
    gameMusic.Open(kBattleTrack, Playback::Loop);
    settings.rocketRange = 0.0f;

    auto newMission = std::make_unique<CKMission>(settings.missionIndex);
    newMission->Init();
    const CKMissionFile& file = newMission->File();

    gameCamera = Append(std::make_unique<CKSpaceCamera>(settings.missionIndex));
    gameCamera->SetShieldEnergy(file.shieldFactor);
    gameCamera->Load(CKSpaceCamera::Scene::Game);
    gameCamera->SetActive(true);
    gameCamera->SelectWeapons(file.laserKind, file.rocketKind);
    renderer.SetCamera(*gameCamera, true);

    // After the ship, whose shots the enemies must meet in the same frame.
    mission = Append(std::move(newMission));
    settings.gameLoaded = true;

    explosionPool = std::make_unique<CKExplosionPool>();
    explosionPool->Init();
    GameModeChange{GameModeChange::Step::GameLoaded}.Post();
}

void CKGame::LeaveGame()
{
    menuMusic.Stop();
    gameMusic.Stop();
    renderer.DrawLoadingScreen();
    timeScale = 1.0f;
    if (!settings.gameLoaded)
        return;

    ClearScene();
    BuildMenuScene();
    menuMusic.Open(kMenuTrack, Playback::Loop);
    menuMusic.Play();
}

void CKGame::ClearScene()
{
    renderer.textureManager.UnloadAll();
    renderer.SetMotionBlurColor(255, 255, 255);
    renderer.zoom = renderer.targetZoom = kNoZoom;
    settings.motionBlur = 0.0f;

    fighterList.clear();
    if (gameCamera)
        gameCamera->SetActive(false);
    Delete(menuCamera);
    Delete(gameCamera);
    Delete(mission);
    explosionPool.reset();

    renderer.ReleaseStaticBuffers();
    audio.soundManager.StopAll();
}

void CKGame::BuildMenuScene()
{
    menuCamera = Append(std::make_unique<CKSpaceCamera>(RandomBelow(kSkyCount)));
    menuCamera->Load(CKSpaceCamera::Scene::FlyBy);
    menuCamera->SetActive(true);
    renderer.SetCamera(*menuCamera, true);
}

void CKGame::Shutdown()
{
    Log("App closing...\n");
    CKApplication::Shutdown();

    Log("Deleting loop entities...\n");
    fighterList.clear();
    entities.clear();
    screenManager = nullptr;
    menuCamera = gameCamera = nullptr;
    mission = nullptr;
    Log("Loop entities deleted...\n");
}
