#pragma once

#include "tools/bake/interface/Shape.h"

// The signs of the HUD and the bonuses, each about the origin and within 14 of it.
namespace bake::symbol {

Shape Bolts();
Shape Beam();
Shape Rocket();
Shape Swarm();
Shape RapidFire();
Shape Reticle();

Shape Spanner();
Shape Cross();
Shape Skull();
Shape ShieldCharge();
Shape LaserField();
Shape RocketField();
Shape TotalField();
Shape FastForward();
Shape Hourglass();

// Where to aim the guns, and where to aim rockets.
Shape GunLead();
Shape RocketLead();

// These point up.
Shape FighterArrow();
Shape DestroyerArrow();
Shape FlagshipArrow();
Shape BonusArrow();

} // namespace bake::symbol
