#include "tools/bake/Books.h"

namespace bake {

void AddEffectRecipes(Oven& /*oven*/) {}

} // namespace bake
