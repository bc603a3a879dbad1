#include "tools/bake/Books.h"

namespace bake {

void AddSoundRecipes(Oven& /*oven*/) {}

} // namespace bake
