#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

class CKGameObject;
struct PlayerShot;

// Where the shot strikes the object in this frame, if it does.
std::optional<Vec3> PointOfImpact(const CKGameObject& object, const PlayerShot& shot);
