#pragma once

// The game spells its paths with backslashes and in any letter case. Every function here takes them so, and
// finds the file that is meant whatever the file system thinks of case.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The path as the file system knows it. Steps that do not exist yet keep the spelling they were given.
std::string ResolvePath(std::string_view path);

// A regular file, open for reading.
class InputFile {
public:
    static std::optional<InputFile> Open(std::string_view path);

    uint64_t Size() const { return size; }

    // Nothing unless the file holds all of those bytes, which is checked before any memory is taken.
    std::optional<std::string> Read(uint64_t offset, uint64_t count);
    std::optional<std::string> ReadAll() { return Read(0, size); }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    InputFile(std::FILE* file, uint64_t size) : file(file), size(size) {}

    std::unique_ptr<std::FILE, Closer> file;
    uint64_t size;
};

// Replaces the file with these bytes, or fails and leaves it as it was.
bool SaveFile(std::string_view path, std::string_view bytes);

// The names of the regular files directly in the folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);

// Stays in the working directory if it holds the folder `landmark`; otherwise moves to the executable's.
void EnterFolderHolding(std::string_view landmark);

} // namespace platform
