#pragma once

#include <string>
#include <unordered_map>

// Every text that the game shows by key, as `CKLoader::LoadStrings` read them from "Korvel.str". Letter case
// matters in a key; one that the file lacks gives an empty text.
inline std::unordered_map<std::string, std::string> stringTable;
