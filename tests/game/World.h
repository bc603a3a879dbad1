#pragma once

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

// Empty space with the real content at hand and no device, seen from the origin along -x.
class World : public testing::Test {
protected:
    static constexpr float kStep = 1.0f / 64.0f;

    World()
    {
        sandbox.AddGameContent();
        SeedRandom(1);
        settings = {};
        settings.gamePlaying = true;
        frameTime = kStep;
        timeScale = 1.0f;
        commandManager.Clear();
        LookToward({-1, 0, 0});
    }

    ~World() override { fighterList.clear(); }

    static void LookToward(const Vec3& direction)
    {
        CKCamera camera;
        camera.lookAt = direction;
        camera.far1 = camera.far2 = 1200.0f;
        renderer.SetCamera(camera, false);
    }

    // A shot from the player that is sure to reach the point, and to hurt.
    static void ShootAt(const Vec3& point)
    {
        PlayerShot{Vec3(0.0f), Normalize(point), 1000.0f, 2000.0f, kBoltWeapon, {0}}.Post();
    }

    static void EndFrame()
    {
        renderer.RenderFrame();
        commandManager.Tick();
    }

    Sandbox sandbox;
    LogCapture log;
};
