#pragma once

#include "tools/bake/kit/Oven.h"

// The books of recipes, one for each folder beside this file.
namespace bake {

// Everything solid: ships, the player's cockpit and guns, rockets, wreckage, rocks and bonuses.
void AddShipRecipes(Oven& oven);
// Everything made of light: shots, flames, trails, shields and explosions.
void AddEffectRecipes(Oven& oven);
// Nebulae, suns, planets and clouds.
void AddSkyRecipes(Oven& oven);
// Fonts, layouts, the HUD, full-screen pictures and the icon.
void AddInterfaceRecipes(Oven& oven);
// Sound effects and music.
void AddSoundRecipes(Oven& oven);

} // namespace bake
