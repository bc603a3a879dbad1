#pragma once

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

// Each is a left and a right channel.
std::vector<Signal> MenuMusic();
std::vector<Signal> BattleMusic();
std::vector<Signal> ClosingMusic();

} // namespace bake::sound
