#pragma once

#include "tools/bake/kit/Oven.h"

namespace bake {

// The full-screen pictures, the start dialog's picture and the icon.
void AddPictureRecipes(Oven& oven);
// The lens flare's table and textures.
void AddFlareRecipes(Oven& oven);

} // namespace bake
