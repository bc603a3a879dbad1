#pragma once

#include "tools/bake/interface/Canvas.h"
#include "tools/bake/kit/Oven.h"

// A bonus looks the same afloat in space and on the HUD: a ring of dark glass, whose colour tells its family
// and whose symbol tells the rest. Bonuses go by their names in Palette.h.
namespace bake {

// About the origin, with a ring of this radius.
void DrawBadge(Canvas& canvas, std::string_view bonus, float radius);

// The pictures for the bonuses' models.
void AddBadgeRecipes(Oven& oven);

} // namespace bake
