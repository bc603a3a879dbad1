#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

class CKGameObject;
struct PlayerShot;

// Where the shot strikes the object in this frame, if it does. The object has moved by `objectStep` in this
// frame. A shot that strikes once (see `PlayerShot::StrikesOnce`) is tested against the way it came as seen
// from the object, so that neither can slip past the other between two frames, and is taken by the first
// object whose test finds it, in the order of their updates.
std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot,
                            const Vec3& objectStep = Vec3(0.0f));
