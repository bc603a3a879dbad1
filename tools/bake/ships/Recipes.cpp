/*
 * Hands one oven in turn to each of the ten Add functions declared in Models.h, beginning with the
 * flagships.
 */
#include "tools/bake/Books.h"
#include "tools/bake/ships/Models.h"

namespace bake {

void AddShipRecipes(Oven& oven)
{
    using namespace ships;
    AddFlagships(oven);
    AddHullTextures(oven);
    AddDestroyers(oven);
    AddFighters(oven);
    AddDrones(oven);
    AddPlayerShip(oven);
    AddWeapons(oven);
    AddWreckage(oven);
    AddRocks(oven);
    AddBonuses(oven);
}

} // namespace bake
