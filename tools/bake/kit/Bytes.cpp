/*
 * Reads and writes whole files and turns failures into exceptions.
 */
#include "tools/bake/kit/Bytes.h"

#include <fstream>

namespace bake {

Bytes ReadFile(const std::filesystem::path& path)
{
    Bytes bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::filesystem::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so the check must come after it. Until the rename, an older
    // file at `path` stays untouched.
    file.close();
    if (!file) {
        std::filesystem::remove(partial);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace bake
