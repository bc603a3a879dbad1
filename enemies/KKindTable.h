#pragma once

#include "Korvel/core/KLog.h"

#include <array>

// The row of a table of kinds. A number that has none is logged, as a kind of `what`, and gives null.
template <typename Kind, size_t N>
const Kind* KindAt(const std::array<Kind, N>& table, int number, std::string_view what)
{
    if (number >= 0 && number < static_cast<int>(N))
        return &table[number];
    Log("there is no {} of kind {}\n", what, number);
    return nullptr;
}
