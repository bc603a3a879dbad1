#pragma once

#include "tools/bake/effects/Studio.h"

namespace bake::effects {

// Fire.cpp
extern const Motif kFireball;      // a whole explosion, fine enough to fill the screen
extern const Motif kSmallFireball; // a shorter one of another shape
extern const Motif kPuffs;         // kPuffKinds clouds, one above the other, for particles
constexpr int kPuffKinds = 4;

// Flashes.cpp: round, for sprites.
extern const Motif kGlow;
extern const Motif kGlare;  // a small sun with long rays
extern const Motif kMuzzle; // brightest in its first cell
extern const Motif kImpact;
extern const Motif kWarpBurst; // gathers, and bursts at kWarpClimax of its length
extern const Motif kWarpSwirl;
extern const Motif kScar;
constexpr float kWarpClimax = 0.42f;

// Streaks.cpp: u runs across.
extern const Motif kBolt;  // head at the bottom
extern const Motif kTrail; // head at the bottom
extern const Motif kSpark; // head at the top
extern const Motif kBeam;  // gun at the top
extern const Motif kPlume; // nozzle at the top
extern const Motif kArcs[3];

// Waves.cpp: these repeat along u, and all but the honeycomb have their front at the bottom.
extern const Motif kFireWave;
extern const Motif kShockWave;
extern const Motif kCloudWave;
extern const Motif kRipple;
extern const Motif kHoneycomb; // repeats along v as well

} // namespace bake::effects
