#pragma once

#include "tools/bake/kit/Oven.h"

namespace bake {

// "sky_derelict.adf": a broken wheel of a station, of radius 1, which no one will take for an enemy ship.
void AddDerelict(Oven& oven);

} // namespace bake
