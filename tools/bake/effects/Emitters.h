#pragma once

#include "tools/bake/effects/Studio.h"

namespace bake::effects {

// All the smoke, flames and sparks that are made of particles.
void AddEmitters(Studio& studio);

} // namespace bake::effects
