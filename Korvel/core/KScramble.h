#pragma once

#include <span>

// Archives and the records file are stored scrambled: a fixed table is added to their bytes, starting afresh
// for each buffer. That keeps a text editor out; it is not encryption.
void Scramble(std::span<char> bytes);
void Descramble(std::span<char> bytes);
