#pragma once

#include "Korvel/KApplication.h"

class CKExplosionPool;
class CKGameInterface;
class CKMission;
class CKSpaceCamera;

// Helvarn Rise as an application. It decides what is updated in a frame, and in which order: the screens, the
// sound events, and then either the fly-by behind the menus, or the player's ship, the mission and the
// explosions. It swaps the one scene for the other when the screens ask for it.
class CKGame : public CKApplication {
public:
    static constexpr std::string_view kTitle = "Helvarn Rise";

    CKGame();
    ~CKGame() override;

    Status Init(std::string_view title) override;
    Status Frame() override;
    void Shutdown() override;

    // Between `Init` and `Shutdown`.
    const CKGameInterface& Screens() const { return *screenManager; }

private:
    Status UpdateEntities(float dt);
    Status ChangeSceneIfAsked();
    void StartGame();
    void LeaveGame();
    void ClearScene();
    void BuildMenuScene();

    template <typename Entity>
    Entity* Append(std::unique_ptr<Entity> entity);
    template <typename Entity>
    void Delete(Entity*& entity);

    // All in `entities`, or null.
    CKGameInterface* screenManager = nullptr;
    CKSpaceCamera* menuCamera = nullptr;
    CKSpaceCamera* gameCamera = nullptr;
    CKMission* mission = nullptr;

    std::unique_ptr<CKExplosionPool> explosionPool;
};
