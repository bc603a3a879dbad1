#pragma once

#include "bench/Stage.h"

// More than any mission sends at once, all from the side of the planet, where the player is looking.
std::vector<Stage::Fleet> Armada();

// So many fighters of all kinds, from gates all round the player.
std::vector<Stage::Fleet> Swarm(int fighters);
