#pragma once

#include "Korvel/scene/KMesh.h"

// A rectangle that always faces the camera: a flame, a flash, a glow. Its matrices only say where its centre
// is. Placing it lasts for one frame: an `Update` with no placement before it puts the sprite back at its
// offset from the owner, at its plain size.
class CKSprite final : public CKMesh {
public:
    CKSprite(float halfWidth, float halfHeight, const Vec3& offset, bool randomRoll);

    void Update(float dt) override;
    std::unique_ptr<CKMesh> Clone() const override;

    // Only `SetParentMatrix` enlarges the sprite by its owner's scale.
    void SetParentMatrix(const Matrix& matrix) override;
    void SetLocalMatrix(const Matrix& matrix) override;

    // The picture follows when the sprite is next placed, or falls back to its offset.
    void Resize(float halfWidth, float halfHeight);

    // Gives a sprite with a random roll another one. Any other sprite stays upright.
    void RollAnew();

    std::span<const VertexIndex> GetIndices() const override;

    // Half sizes; change them with `Resize`.
    float width;
    float height;

private:
    void BuildVertices(std::vector<MeshVertex>& vertices) const override;
    void Show(const Vec3& point, float factor);
    CKBoundingBox Cube() const;

    Vec3 offset;
    bool randomRoll;
    float roll; // about the line of sight

    Vec3 centre{0.0f};
    Vec2 shownSize;
    bool faced = false;   // placed since the last update
    bool resting = false; // at its offset already, with nothing changed since
};
