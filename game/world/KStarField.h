#pragma once

#include "Korvel/scene/KGameObject.h"

// A box around the camera filled with copies of one small model. They drift against the view direction, and
// what leaves on one side comes back on the other, so the camera seems to fly through an endless field.
class CKStarField : public CKLoopEntity {
public:
    enum class Kind {
        Stones,  // copies of the part "stone", each with a size and a turn of its own
        Sprites, // copies of the part "sprite0"
    };

    CKStarField(std::string modelName, Kind kind, float minScale, float maxScale)
        : modelName(std::move(modelName)), kind(kind), minScale(minScale), maxScale(maxScale)
    {
    }

    // Scatters the copies. Without the model or its part there are none.
    Status Init() override;
    Status Update(float dt) override;

    void SetFlowSpeed(float speed) { flowSpeed = speed; }

    // To be set before `Init`.
    int count = 100;
    Vec3 boxMin{-50.0f}; // from the eye
    Vec3 boxMax{50.0f};
    float flowSpeed = 1.0f;
    float fadeDistance = 0.0f; // sprites fade over this stretch before the box's +x face; 0 for not at all

private:
    struct CKStarElement {
        std::unique_ptr<CKMesh> part;
        Vec3 position;
        Matrix matrix{}; // a stone's size and turn
    };

    Vec3 RandomPoint() const;
    Matrix RandomShape() const;
    void Fade(CKMesh& sprite, float distanceToFace) const;

    std::string modelName;
    Kind kind;
    float minScale;
    float maxScale;
    std::vector<CKStarElement> elements;
};
