#pragma once

#include "Korvel/core/KMath.h"

#include <vector>

class CKGameObject;

// What the inhabitants of a scene know of each other without asking on the bus.

// The solid things: every ship launched so far and the sky's solid objects, in that order of arrival. The
// dead stay listed, inactive. The list owns nothing and must be emptied before any of them is destroyed.
inline std::vector<CKGameObject*> fighterList;

// The player's ship, and its view without offset or shake. The ship writes them at every update.
inline Vec3 playerPosition{0.0f};
inline Vec3 playerEye{0.0f};
inline Vec3 playerLookAt{0.0f};

// How the sky lights its clouds: the point the light comes from, and colours of 0 to 255 a channel.
inline Vec3 cloudSunVector{0.0f};
inline Vec3 cloudLightColor{0.0f};
inline Vec3 cloudAmbientColor{0.0f};
