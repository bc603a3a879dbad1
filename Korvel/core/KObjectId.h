#pragma once

// How an object is named on the bus: a positive number that is never given out twice. Unlike a pointer it is
// safe to keep, since looking it up after the object's death finds nothing.
enum class ObjectId : int { None = 0 };
