#include "tools/bake/Books.h"

namespace bake {

void AddSkyRecipes(Oven& /*oven*/) {}

} // namespace bake
