#pragma once

#include "tools/bake/kit/Oven.h"

namespace bake {

// "sun_NAME.adf": flat, with a glow of radius 1 around a disc a tenth as wide.
void AddSun(Oven& oven, const std::string& name, uint32_t color);

// "sky_galaxy.adf", a billboard of radius 1.
void AddGalaxy(Oven& oven);

// The cloud files and the picture of their puffs.
void AddClouds(Oven& oven);

} // namespace bake
