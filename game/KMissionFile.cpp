#include "game/KMissionFile.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"

#include <algorithm>
#include <functional>

namespace {

constexpr float kTargetDistance = 410.0f;
constexpr float kFleetPositionScale = 2.5f;

// Strikes on the planet scatter a little more in each further run of missions.
constexpr int kMissionsPerSpreadStep = 8;
constexpr int kSpreadStep = 2;

// A line with a count, and that many items.
template <typename ReadItem>
auto ReadList(CKValueReader& lines, ReadItem readItem)
{
    std::vector<std::invoke_result_t<ReadItem, CKValueReader&>> items;
    for (int left = lines.NextInt(); left > 0 && !lines.AtEnd(); --left)
        items.push_back(std::invoke(readItem, lines));
    return items;
}

std::vector<int> ReadGroup(CKValueReader& lines)
{
    return ReadList(lines, &CKValueReader::NextInt);
}

CKFleet ReadFleet(CKValueReader& lines)
{
    return {.flagshipType = lines.NextInt(),
            .position = lines.NextVector() * kFleetPositionScale,
            .startTime = lines.NextFloat(),
            .fighterGroups = ReadList(lines, ReadGroup),
            .destroyerGroups = ReadList(lines, ReadGroup)};
}

std::vector<BonusWeight> ReadBonusWeights(CKValueReader& lines)
{
    std::vector<BonusWeight> weights;
    for (const CKFields& values : ReadList(lines, &CKValueReader::NextValues)) {
        const auto known = std::ranges::find(weights, values.Text(0), &BonusWeight::name);
        if (known != weights.end())
            known->weight = values.Float(1);
        else
            weights.push_back({values.Text(0), values.Float(1)});
    }
    return weights;
}

} // namespace

void CKMissionFile::LoadMissionFile(std::string_view name)
{
    CKFileReader file(EnginePath("Missions", name));
    if (Failed(file.Load())) {
        Log("can't open file - {}\n", name);
        return;
    }

    CKValueReader lines(file.GetData(), LabelEnd::Colon);
    target = Normalize(lines.NextVector()) * kTargetDistance;
    settings.missionTarget = target;

    const CKFields weapons = lines.NextValues();
    laserKind = weapons.Int(0);
    rocketKind = weapons.Int(1);
    shieldFactor = lines.NextFloat();

    const CKFields bars = lines.NextValues();
    indicators = {bars.Int(0), bars.Int(1)};

    lines.NextValues(); // reserved
    const int extraSpread = kSpreadStep * (settings.missionIndex / kMissionsPerSpreadStep);
    settings.spreadRadius = lines.NextFloat() + extraSpread;

    bonusProbability = lines.NextFloat();
    bonusWeights = ReadBonusWeights(lines);
    fleets = ReadList(lines, ReadFleet);
}
