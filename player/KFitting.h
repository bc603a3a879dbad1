#pragma once

#include "enemies/KProps.h"

// A visible piece of the player's ship: the cockpit, the hull, a gun. It turns with the ship and wears a skin
// that flashes when it is hurt. It is drawn in the frames in which it is updated. After a failed `Load` it
// takes every call and shows nothing.
class CKFitting {
public:
    // Both files hold a part of that name: the body and its skin.
    Status Load(std::string_view fileName, std::string_view skinFileName, std::string_view partName);

    void Place(const Vec3& position, const Matrix& orientation);
    void Flash();
    void EndFlash();
    void Update(float dt);

    bool Blocks(const Ray& ray) const { return model && model->RayTest(ray); }

    // These two need a loaded fitting.
    CKGameObject& Model() const { return *model; }
    const Matrix& Orientation() const { return body->GetLocalMatrix(); }

private:
    std::unique_ptr<CKGameObject> model;
    CKMesh* body = nullptr;
    CKMesh* skin = nullptr;
    CKMovingTexEffect* flash = nullptr;
};
