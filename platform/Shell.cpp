/*
 * Opens a file the way a desktop shell would. `ShellOpen` builds the path and stops unless it
 * names a regular file; the extension, compared without regard to case, then decides between a
 * shortcut and a program. Success means only that the request was accepted.
 */
#include "platform/Shell.h"

#include "platform/Files.h"

#include <SDL.h>
#include <spawn.h>
#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool OpenShortcut(const fs::path& shortcut)
{
    constexpr std::string_view kKey = "URL=";
    std::optional<InputFile> file = InputFile::Open(shortcut.native());
    std::istringstream lines(file ? file->ReadAll().value_or("") : "");
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kKey))
            continue;
        const std::string address = line.substr(kKey.size(), line.find_first_of(" \t\r") - kKey.size());
        return (address.starts_with("http://") || address.starts_with("https://")) &&
               SDL_OpenURL(address.c_str()) == 0;
    }
    return false;
}

bool RunProgram(const fs::path& program)
{
    // The child changes folder before it looks up the program, so the name must be relative to
    // that folder.
    std::string name = fs::path(".") / program.filename();
    char* arguments[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    const int error = posix_spawn(nullptr, name.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

} // namespace

bool ShellOpen(std::string_view folder, std::string_view file)
{
    const fs::path path = ResolvePath((fs::path(".") / folder / file).native());
    if (std::error_code ignored; !fs::is_regular_file(path, ignored))
        return false;
    return strcasecmp(path.extension().c_str(), ".url") == 0 ? OpenShortcut(path) : RunProgram(path);
}

} // namespace platform
