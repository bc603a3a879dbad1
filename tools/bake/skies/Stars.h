#pragma once

#include "tools/bake/kit/Mesh.h"

namespace bake {

// Stars on a sphere about the origin, for sky_stars.fx. `likelihood` gives, for a direction, the chance that
// a star which falls there is kept.
Mesh Stars(float radius, uint32_t seed, const std::function<float(const Vec3&)>& likelihood);

// A colour of 0..1 as an opaque vertex colour.
Argb VertexColor(const Vec3& color);

} // namespace bake
