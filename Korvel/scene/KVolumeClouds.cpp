/*
 * Turns a text description of a cloud into lit quads that face the camera. `Load` has `Parse` fill
 * the puffs, brightness and levels, and then `FitBox` measures them; `HeightShade` divides by the
 * `layerHalf` found there, so the order matters. `SortPuffs` rearranges the puffs themselves, and
 * `BuildVertices` emits their quads in that order, so what is drawn first follows from the last
 * sort. Sun, ambient light and camera are globals read while building, so vertices go stale when
 * those change.
 */
#include "Korvel/scene/KVolumeClouds.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KQuads.h"
#include "Korvel/scene/KSceneGlobals.h"

#include <algorithm>

namespace {

constexpr float kCellSize = 0.25f;
constexpr int kUnusedFadeTimes = 2; // lines of the file, between the puffs and the brightness

// Which way each corner of a puff leans, as the camera sees it.
constexpr float kLean = 0.57f;
constexpr QuadCorners kCornerLeans{Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(1, 1, 1), Vec3(-1, 1, 1)};

} // namespace

CKVolumeClouds::CKVolumeClouds() : CKMesh("volume_cloud")
{
    translucent = true;
    SetTextureName("cloud.tga");
    effectName = "volume_cloud.fx";
}

Status CKVolumeClouds::Load(std::string_view fileName, float puffScale, float angle)
{
    scale = puffScale;
    puffs.clear();

    CKFileReader file(EnginePath("Clouds", fileName));
    if (Failed(file.Load())) {
        Log("can't open file - {}\n", fileName);
        return Status::Fail;
    }
    // `Parse` appends as it reads, so a failure halfway leaves puffs behind that must be dropped.
    if (!Parse(file.GetData(), Matrix::RotationZ(angle))) {
        puffs.clear();
        Log("error in {}!!!\n", fileName);
        return Status::Fail;
    }
    FitBox();
    return Status::Ok;
}

bool CKVolumeClouds::Parse(std::string_view text, const Matrix& turn)
{
    CKValueReader reader(text, LabelEnd::Blank);

    std::vector<Vec3> bulgeCentres;
    for (int left = reader.NextInt(); left > 0 && !reader.AtEnd(); --left)
        bulgeCentres.push_back(turn.TransformPoint(reader.NextVector()));

    const int puffCount = reader.NextInt();
    // `GetIndices` asks for one quad per puff, so the count may not pass `kMostQuads`.
    if (puffCount < 0 || puffCount > static_cast<int>(kMostQuads))
        return false;
    for (int i = 0; i < puffCount; ++i) {
        const Vec3 position = turn.TransformPoint(reader.NextVector());
        const CKFields cell = reader.NextValues();
        const float roll = reader.NextFloat();
        const int bulge = reader.NextInt();
        const CKFields size = reader.NextValues();
        // The index is checked before it is used below. A NaN in the position would leave
        // `SortPuffs` without a consistent order.
        if (bulge < 0 || bulge >= std::ssize(bulgeCentres) || !std::isfinite(Length(position)))
            return false;
        puffs.push_back({position, Normalize(position - bulgeCentres[bulge]), Vec2(cell.Int(0), cell.Int(1)),
                         Vec2(size.Float(0), size.Float(1)), roll});
    }

    for (int i = 0; i < kUnusedFadeTimes; ++i)
        reader.NextValues();
    brightness = reader.NextFloat();
    for (float& level : levels) {
        if (reader.AtEnd())
            return false;
        level = reader.NextFloat();
    }
    return true;
}

void CKVolumeClouds::FitBox()
{
    Vec3 half(0.0f);
    // Half the diagonal is added on each axis, which covers a puff however it rolls or faces: at
    // (-30, 10, 4) with half size (3, 4) it reaches 35, 15 and 9.
    for (const Puff& puff : puffs)
        half = glm::max(half, glm::abs(puff.position) + Length(puff.halfSize));
    SetCollisionBox({Vec3(0.0f), half});
    // Five levels make four bands over a height of 2 * half.z, so one band is half.z / 2.
    layerHalf = half.z * 0.5f;
}

void CKVolumeClouds::SortPuffs()
{
    std::ranges::stable_sort(puffs, std::greater(), [](const Puff& puff) {
        const Vec3 away = puff.position - renderer.eye;
        return Dot(away, away);
    });
}

std::span<const VertexIndex> CKVolumeClouds::GetIndices() const
{
    return QuadIndices(QuadOrder::Anticlockwise, puffs.size());
}

void CKVolumeClouds::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    const Vec3 ahead(renderer.inverseView[2]);
    for (const Puff& puff : puffs) {
        // The parent's offset counts twice, and tilts the bulge too; skies are laid out for that.
        const Vec3 centre = parentMatrix.TransformPoint(puff.position) + parentMatrix.Origin();
        const Vec3 bulge = parentMatrix.TransformPoint(puff.direction);

        const FacingAxes axes(puff.roll);
        const Vec2 low = puff.cell * kCellSize, high = low + kCellSize;
        AppendQuad(vertices, axes.Rectangle(centre, puff.halfSize * scale),
                   {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)});

        // Taken anew for each puff, since appending may move the vector's storage.
        const auto quad = std::span(vertices).last(kCornerLeans.size());
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vec3 lean = kCornerLeans[i] * kLean;
            const Vec3 facing = Normalize(lean.x * axes.right + lean.y * axes.up + lean.z * ahead + bulge);
            quad[i].diffuse = CornerColour(quad[i].position, facing);
        }
    }
}

Argb CKVolumeClouds::CornerColour(const Vec3& corner, const Vec3& facing) const
{
    // A corner that faces away from the sun gets 0 here, which leaves it the ambient part.
    const float lit = std::clamp(Dot(Normalize(cloudSunVector - corner), facing), 0.0f, 1.0f);
    const Vec3 colour =
        glm::clamp(cloudAmbientColor * HeightShade(corner.z) + cloudLightColor * lit, 0.0f, 255.0f);
    return MakeArgb(255, Truncate(colour.x), Truncate(colour.y), Truncate(colour.z));
}

// Runs from level to level down the cloud. Below the bottom it holds; above the top it carries on.
float CKVolumeClouds::HeightShade(float height) const
{
    const int lastBand = static_cast<int>(levels.size()) - 2;
    // With `scale` 2 and `layerHalf` 20 a band is 40 high: height 80 gives depth 0, height 20
    // gives 1.5, halfway between levels 1 and 2, and height -80 gives 4, the last level.
    const float depth = 2.0f - height / (scale * layerHalf); // in levels, from the top one
    const int band = std::clamp(Truncate(depth), 0, lastBand);
    // The weight is capped at 1 but has no floor: a depth of -1 gives 2 * levels[0] - levels[1].
    const float level =
        glm::mix(levels[band], levels[band + 1], std::min(depth - static_cast<float>(band), 1.0f));
    return level / 255.0f * brightness / 255.0f;
}
