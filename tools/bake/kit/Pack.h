#pragma once

#include "tools/bake/kit/Bytes.h"

#include <map>
#include <vector>

namespace bake {

// Files by their path below the engine folder, with forward slashes.
using FileSet = std::map<std::string, Bytes>;

// A game archive holding the files below a root named "Korvel".
Bytes MakeArchive(const FileSet& files);

// Merges the source folders into `unpacked`/Korvel and lays out the game folder `game`: the archive, with
// sounds and music loose beside it. "icon.ico" goes next to the engine folder in both. A path that two
// sources offer is an error. Whatever else the game folder holds belongs to the player and is left alone.
void Pack(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& unpacked,
          const std::filesystem::path& game);

} // namespace bake
