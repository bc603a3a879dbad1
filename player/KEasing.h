#pragma once

#include "Korvel/core/KMath.h"

#include <algorithm>

// Closes this share of the gap to the goal. However long the frame was, it stops at the goal.
inline void EaseTowards(Vec3& value, const Vec3& goal, float share)
{
    value += (goal - value) * std::min(share, 1.0f);
}
