#pragma once

#include "Korvel/core/KLoopEntity.h"
#include "Korvel/core/KMath.h"

// A point of view. It neither moves nor draws by itself: a derived class steers it and hands it to
// `CKGraphics::SetCamera`.
class CKCamera : public CKLoopEntity {
public:
    virtual void SetActive(bool on) { active = on; }

    Matrix matrix; // the placement of whatever is fixed to the camera
    Vec3 eye{0.0f};
    Vec3 lookAt{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 0.0f, 1.0f};
    float fov = kPi / 2.0f; // vertical, in radians, before zoom

    // The clipping planes of the main and near layers.
    float near1 = 0.1f;
    float far1 = 300.0f;

    // The clipping planes of the far layer.
    float near2 = 0.1f;
    float far2 = 300.0f;

    bool active = false;
};
