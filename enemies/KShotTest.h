#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

class CKGameObject;
struct PlayerShot;

// Where the shot strikes the object in this frame, if it does. The object has moved by `objectStep` in this
// frame, and is tested against the way a bolt or rocket came as seen from it, so that neither can slip past
// the other between two frames. A bolt or rocket is taken by the first object whose test finds it, in the
// order of their updates, and strikes nothing after that.
std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot,
                            const Vec3& objectStep = Vec3(0.0f));
