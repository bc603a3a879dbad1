/*
 * File access for paths whose case and slashes may not match the disk. The functions here that
 * take a path send it through `ResolvePath` first, which looks up each step in the folder found so
 * far. `InputFile` reads ranges within the size seen on opening, and `SaveFile` replaces a file as
 * a whole or not at all. Failure shows in the result: nothing, false or an empty list.
 */
#include "platform/Files.h"

#include <SDL.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {

// An unreadable folder counts as empty.
template <typename Visitor>
void ForEachEntry(const fs::path& folder, Visitor visit)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error))
        visit(*entry);
}

// Of several spellings the first in order is taken, so that the answer never depends on the file system.
std::string RealName(const fs::path& folder, const std::string& name)
{
    std::optional<std::string> found;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        const std::string candidate = entry.path().filename();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (!found || candidate < *found))
            found = candidate;
    });
    // Without a match the name stays as given, so that `SaveFile` can create a new file.
    return found.value_or(name);
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string portable(path);
    std::ranges::replace(portable, '\\', '/');

    fs::path resolved;
    std::error_code ignored;
    // An exact match wins, and only otherwise is the folder searched. With "data/Maps" on disk,
    // "Data\maps" becomes "data", then "data/Maps".
    for (const fs::path& step : fs::path(portable))
        resolved /= fs::exists(resolved / step, ignored) ? step.string() : RealName(resolved, step);
    return resolved;
}

std::optional<InputFile> InputFile::Open(std::string_view path)
{
    const std::string resolved = ResolvePath(path);
    std::error_code error;
    const uint64_t size = fs::file_size(resolved, error); // fails for all but regular files
    std::FILE* file = error ? nullptr : std::fopen(resolved.c_str(), "rb");
    if (!file)
        return std::nullopt;
    return InputFile(file, size);
}

std::optional<std::string> InputFile::Read(uint64_t offset, uint64_t count)
{
    // The offset is tested first, so the subtraction cannot wrap below zero. With a size of 100,
    // offset 90 and count 20 fail, as 20 > 10. This also comes before `count` bytes are allocated.
    if (offset > size || count > size - offset || fseeko(file.get(), off_t(offset), SEEK_SET) != 0)
        return std::nullopt;
    std::string bytes(count, '\0');
    if (std::fread(bytes.data(), 1, count, file.get()) != count)
        return std::nullopt;
    return bytes;
}

// Writes a neighbouring ".partial" file and renames it over the target, so that a failure on the
// way leaves the old file whole.
bool SaveFile(std::string_view path, std::string_view bytes)
{
    const std::string target = ResolvePath(path);
    const std::string partial = target + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return false;

    // An empty text is let through by itself, because `fwrite` returns 0 for items of size 0. The
    // sync comes before the rename, or a crash could leave the new name on data that never reached
    // the disk.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (written && closed && std::rename(partial.c_str(), target.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}

std::vector<std::string> ListFiles(std::string_view folder)
{
    std::vector<std::string> names;
    ForEachEntry(ResolvePath(folder), [&](const fs::directory_entry& entry) {
        if (std::error_code ignored; entry.is_regular_file(ignored))
            names.push_back(entry.path().filename());
    });
    // Folders are listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

// Stays put if the landmark is a folder seen from the current one; otherwise moves to the
// executable's folder, without checking for the landmark there.
void EnterFolderHolding(std::string_view landmark)
{
    std::error_code ignored;
    if (fs::is_directory(ResolvePath(landmark), ignored))
        return;
    if (char* executableFolder = SDL_GetBasePath()) {
        fs::current_path(executableFolder, ignored);
        SDL_free(executableFolder);
    }
}

} // namespace platform
