#include "tools/bake/Books.h"

namespace bake {

void AddShipRecipes(Oven& /*oven*/) {}

} // namespace bake
