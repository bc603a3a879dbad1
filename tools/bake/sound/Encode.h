#pragma once

#include "tools/bake/kit/Bytes.h"
#include "tools/bake/sound/Signal.h"

namespace bake::sound {

// Both take equally long channels and limit them first, so no file clips.
Bytes WaveFile(std::vector<Signal> channels); // 16-bit PCM
Bytes Mp3File(std::vector<Signal> channels);

} // namespace bake::sound
