#pragma once

#include "tests/damage/Dice.h"

#include <string>

// Each gives back a file that differs from the one it was given, which must not be empty.

// Cut short, with bits flipped, or with counts and sizes forged.
std::string DamageBinary(const std::string& intact, Dice& dice);

// Cut short, with bits flipped, with lines lost or doubled, or with numbers made huge, negative or tiny.
std::string DamageText(const std::string& intact, Dice& dice);
