#pragma once

#include "tools/bake/kit/Oven.h"
#include "tools/bake/skies/World.h"

namespace bake {

// Both make "planet_NAME.adf", of radius 1. A sky object keeps its +x toward the player, so only that side is
// made, and its pictures are spread as the player sees them: a planet from close by, a moon from afar.
void AddPlanet(Oven& oven, const World& world);
void AddMoon(Oven& oven, const World& world);

} // namespace bake
