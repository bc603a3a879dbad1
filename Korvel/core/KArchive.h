#pragma once

#include "Korvel/core/KStatus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CKArchiveEntry {
    uint64_t offset = 0; // from the start of the archive file
    uint64_t size = 0;
};

// One of the files "korvel<number>.dat" in the engine folder: a magic number, the size of the directory, the
// directory, then the data of the files. The directory and each file are scrambled one by one; nothing is
// compressed. Only the directory is kept in memory.
struct CKArchive {
    std::unordered_map<std::string, CKArchiveEntry> entries; // by lower-case path, "korvel\objects\box.adf"
    int number = 0;
    std::string path;
};

// Highest number first, which is the order of searching: a later archive overrides an earlier one file by
// file.
inline std::vector<CKArchive> archives;

// Fills `archives` afresh. An archive that cannot be read is listed without entries and makes the result a
// failure; the others are usable all the same.
Status ScanArchives();

std::optional<std::string> ReadFromArchives(std::string_view name);
