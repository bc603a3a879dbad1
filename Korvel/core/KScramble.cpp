/*
 * Adds a table of 1933 bytes, computed at compile time, to a buffer in place, or subtracts it
 * again.
 */
#include "Korvel/core/KScramble.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Changing this table makes every existing archive and records file unreadable.
constexpr auto scrambleTable = [] {
    std::array<uint8_t, 1933> table{};
    uint32_t bits = 0x4B6F7276;
    for (uint8_t& entry : table) {
        bits ^= bits << 13;
        bits ^= bits >> 17;
        bits ^= bits << 5;
        entry = static_cast<uint8_t>(bits >> 24);
    }
    return table;
}();

template <int Sign>
void AddTable(std::span<char> bytes)
{
    for (size_t start = 0; start < bytes.size(); start += scrambleTable.size()) {
        const size_t count = std::min(scrambleTable.size(), bytes.size() - start);
        // The table starts over every 1933 bytes. Sums wrap at 256, so subtracting restores each
        // byte exactly: 250 + 10 is stored as 4, and 4 - 10 comes back as 250.
        for (size_t i = 0; i < count; ++i)
            bytes[start + i] = static_cast<char>(bytes[start + i] + Sign * scrambleTable[i]);
    }
}

} // namespace

void Scramble(std::span<char> bytes)
{
    AddTable<+1>(bytes);
}

void Descramble(std::span<char> bytes)
{
    AddTable<-1>(bytes);
}
