#pragma once

#include "Korvel/core/KMath.h"
#include "platform/GraphicsDevice.h"

// What is laid over the far and main layers, and leaves the near layer and the interface clear.

// Streaks the picture outward from its centre, by ten steps of `strength` pixels.
void DrawWarpGrid(platform::GraphicsDevice& device, Vec2 screenSize, float strength);

// Multiplies the picture by the colour plus half of `amount`: the glare of the time bonuses.
void DrawMotionBlur(platform::GraphicsDevice& device, Vec2 screenSize, float amount, Argb color);
