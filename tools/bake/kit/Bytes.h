#pragma once

#include <filesystem>
#include <string>
#include <type_traits>

namespace bake {

// The contents of a file.
using Bytes = std::string;

// Appends a value as it lies in memory; all our formats are little-endian.
template <typename Value>
void Append(Bytes& bytes, const Value& value)
{
    static_assert(std::is_trivially_copyable_v<Value>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Both throw, naming the file. A file is written whole or not at all.
Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace bake
