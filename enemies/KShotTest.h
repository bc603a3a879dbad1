#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

class CKGameObject;
struct PlayerShot;

// Where the shot strikes the object in this frame, if it does. The object has moved by `objectStep` in this
// frame, and is tested against the way the shot came as seen from it, so that neither can slip past the
// other between two frames. A shot that stops at its first hit is taken by the first object that it strikes,
// and strikes nothing after that.
std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot,
                            const Vec3& objectStep = Vec3(0.0f));
