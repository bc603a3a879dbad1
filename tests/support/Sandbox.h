#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// An empty game folder in the temporary directory, which is the working directory while the sandbox lives.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    // Links every baked file into the folder. `Write` and `Remove` never reach through to the originals.
    void AddGameContent() const;

    // Copies in what the build laid out in run/, without the executable and without what a player has added:
    // the archive, sounds, music and icon, and the first settings.
    void AddGameFolder() const;

    // Paths are relative and use forward slashes: "Korvel/Objects/box.adf".
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& file) const;
    void Remove(const std::filesystem::path& file) const;
    // Those that match a pattern such as "Korvel/Objects/*.adf", in order.
    std::vector<std::filesystem::path> Files(const char* pattern) const;

    const std::filesystem::path& Folder() const { return folder; }

    // build/content/, which holds the unpacked Korvel/ tree.
    static std::filesystem::path ContentFolder();
    // build/gallery/, where tests leave pictures for people to look at.
    static std::filesystem::path GalleryFolder();

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};
