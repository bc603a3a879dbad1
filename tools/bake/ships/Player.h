#pragma once

#include "tools/bake/ships/Fittings.h"

namespace bake::ships {

// The defender's colours: pale and cool, where everything hostile is dark and hot.
inline constexpr Livery kPlayerLivery(0x949CAA, 0x1C50A8, 0x38C4FF);

} // namespace bake::ships
