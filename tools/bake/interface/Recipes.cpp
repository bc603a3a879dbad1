#include "tools/bake/Books.h"

namespace bake {

void AddInterfaceRecipes(Oven& /*oven*/) {}

} // namespace bake
