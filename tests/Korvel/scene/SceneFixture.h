#pragma once

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

MATCHER_P(IsNear, expected, "")
{
    *result_listener << "which is " << Length(arg - expected) << " away";
    return Length(arg - expected) < 1e-3f;
}

// An empty game folder and a renderer without a device. The camera is at (0, 0, -10) and looks along +z, so
// its right is +x and its up +y.
class SceneFixture : public testing::Test {
protected:
    SceneFixture()
    {
        settings = {};
        SeedRandom(1);
        LookFrom({0, 0, -10}, {0, 1, 0});
    }

    ~SceneFixture() override { renderer.Shutdown(); }

    static void LookFrom(const Vec3& eye, const Vec3& up)
    {
        CKCamera camera;
        camera.eye = eye;
        camera.lookAt = Vec3(0.0f);
        camera.up = up;
        renderer.SetCamera(camera, false);
    }

    // A part of one triangle with these collision boxes.
    static std::unique_ptr<CKMesh> Solid(std::string name,
                                         std::vector<CKBoundingBox> boxes = {{Vec3(0), Vec3(1)}})
    {
        auto buffers = std::make_shared<CKStaticBuffers>(std::vector<MeshVertex>(3, {.uv = {1, 1}}),
                                                         std::vector<VertexIndex>{0, 1, 2});
        return std::make_unique<CKMesh>(std::move(name),
                                        std::make_shared<MeshShape>(MeshShape{buffers, std::move(boxes)}));
    }

    Sandbox sandbox;
    LogCapture log;
};
