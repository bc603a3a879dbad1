#pragma once

#include "Korvel/core/KStatus.h"
#include "Korvel/scene/KMesh.h"

#include <array>

// A cloud made of camera-facing puffs. Each corner of a puff is lit by how far it bulges towards the sky's
// sun, and shaded by its height in the cloud. The light is that of KSceneGlobals.h.
class CKVolumeClouds final : public CKMesh {
public:
    CKVolumeClouds();

    // Reads a file of the folder "Clouds". `puffScale` enlarges the puffs and `angle` turns the cloud about
    // z. A file that is missing or broken is logged and leaves the cloud empty.
    Status Load(std::string_view fileName, float puffScale, float angle);

    // Farthest from the camera first. Call it when the camera or the sky has moved.
    void SortPuffs();

    std::span<const VertexIndex> GetIndices() const override;

private:
    struct Puff {
        Vec3 position;
        Vec3 direction; // in which it bulges
        Vec2 cell;      // column and row of the texture's 4 x 4 grid
        Vec2 halfSize;
        float roll;
    };

    bool Parse(std::string_view text, const Matrix& turn);
    void FitBox();
    void BuildVertices(std::vector<MeshVertex>& vertices) const override;
    Argb CornerColour(const Vec3& corner, const Vec3& facing) const;
    float HeightShade(float height) const;

    std::vector<Puff> puffs;       // in drawing order
    float brightness = 0.0f;       // 0 to 255
    std::array<float, 5> levels{}; // 0 to 255, from the top of the cloud to its bottom
    float layerHalf = 0.0f;        // the height from one level to the next, before `scale`
    float scale = 1.0f;
};
