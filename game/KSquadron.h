#pragma once

#include "Korvel/core/KLog.h"
#include "Korvel/core/KRandom.h"
#include "game/KMissionFile.h"

#include <algorithm>
#include <memory>
#include <span>

// A parked ship of the type that a mission file asks for; null, and logged, if there is no such type.
template <typename Ship>
std::unique_ptr<Ship> BuildShip(int type)
{
    if (type < 0)
        type = RandomBelow(-std::max(type, -kRandomMax));
    if (type >= Ship::kTypeCount) {
        Log("no such ship type - {}\n", type);
        return nullptr;
    }
    auto ship = std::make_unique<Ship>(type);
    ship->Init();
    ship->Park();
    return ship;
}

// How far the current group of a squadron has come.
enum class GroupStage { Launching, Launched, Attacking };

// All of one fleet's fighters, or all its destroyers, in the groups in which they leave the flagship. The
// current group and the one before it are kept running, so that the shots and smoke of the dead play out.
template <typename Ship>
class CKSquadron {
public:
    using Ships = std::span<const std::unique_ptr<Ship>>;

    // A group that ends up without ships is left out.
    explicit CKSquadron(const ShipGroups& groups)
    {
        for (const std::vector<int>& types : groups) {
            for (const int type : types)
                if (auto ship = BuildShip<Ship>(type); ship && ship->IsBuilt())
                    ships.push_back(std::move(ship));
            if (ships.size() > GroupStart(groupEnds.size()))
                groupEnds.push_back(ships.size());
        }
    }

    int Size() const { return static_cast<int>(ships.size()); }
    bool HasGroups() const { return !groupEnds.empty(); }
    bool IsAtFirstGroup() const { return group == 0; }
    bool IsAtLastGroup() const { return group + 1 >= groupEnds.size(); }
    Ships CurrentGroup() const { return FromGroup(group); }

    // The next ship to launch; null when all are out.
    Ship* TakeNext() { return nextShip < ships.size() ? ships[nextShip++].get() : nullptr; }
    bool IsGroupOut() const { return nextShip >= GroupEnd(); }

    void BeginNextGroup()
    {
        ++group;
        stage = GroupStage::Launching;
    }

    // Returns how many of them are in the battle.
    int UpdateShips(float dt)
    {
        int activeCount = 0;
        for (const auto& ship : FromGroup(group > 0 ? group - 1 : 0)) {
            ship->Update(dt);
            activeCount += ship->IsActive() ? 1 : 0;
        }
        return activeCount;
    }

    GroupStage stage = GroupStage::Launching;

private:
    size_t GroupStart(size_t index) const { return index > 0 ? groupEnds[index - 1] : 0; }
    size_t GroupEnd() const { return HasGroups() ? groupEnds[group] : 0; }

    // Up to the end of the current one.
    Ships FromGroup(size_t first) const { return Ships(ships).first(GroupEnd()).subspan(GroupStart(first)); }

    std::vector<std::unique_ptr<Ship>> ships;
    std::vector<size_t> groupEnds;
    size_t group = 0;
    size_t nextShip = 0;
};
