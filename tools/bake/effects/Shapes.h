#pragma once

#include "tools/bake/kit/Mesh.h"

namespace bake::effects {

// A flame from the origin along +x: blades crossed on its axis for the view from the side, and discs for the
// view along it. Its effect fades each of them as it turns edge-on.
Mesh Plume(float radius, float length);

// A ring in xy, `width` of its radius wide, round which the picture goes `repeats` times.
Mesh Wave(float radius, float width, int repeats);

// A ball with its poles on x, mapped so that a repeating picture keeps its proportions everywhere.
Mesh Bubble(float radius);

// A square in xy.
Mesh Patch(float halfSize);

} // namespace bake::effects
