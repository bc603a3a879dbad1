/*
 * Gives a test a temporary game folder and makes it the working directory, so that relative paths
 * lead there. Content comes in as links and the shipped files as copies, and the file methods work
 * beneath that folder. The destructor goes back to the previous directory and deletes everything.
 */
#include "tests/support/Sandbox.h"

#include "Korvel/render/KGraphics.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

Sandbox::Sandbox() : previous(fs::current_path())
{
    std::string pattern = fs::temp_directory_path() / "helvarn-test-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    folder = pattern;
    fs::create_directory(folder / "Korvel");
    fs::current_path(folder);
    renderer.ReleaseStaticBuffers(); // or objects would still be made from the last folder's files
}

Sandbox::~Sandbox()
{
    // A destructor must not throw, so failures to clean up are ignored.
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

void Sandbox::AddGameContent() const
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ContentFolder())) {
        const fs::path link = folder / entry.path().lexically_relative(ContentFolder());
        // Folders are made for real and only files are linked, so a new file lands in the sandbox.
        // A file that is already there stays, so a test may write its own version first.
        if (entry.is_directory())
            fs::create_directories(link);
        else if (!fs::exists(link))
            fs::create_symlink(entry.path(), link);
    }
}

void Sandbox::AddGameFolder() const
{
    // Copying a folder this way takes the files directly in it, not its subfolders.
    for (const char* shipped : {"icon.ico", "Korvel/korvel1.dat", "Korvel/Sounds", "Korvel/Music"})
        fs::copy(fs::path(RUN_DIR) / shipped, folder / shipped);
    fs::copy(FIRST_SETTINGS, folder / "Korvel.cfg");
}

void Sandbox::Write(const fs::path& file, std::string_view bytes) const
{
    // Opening a link for writing would change the original, so the link goes first.
    Remove(file);
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << bytes;
}

std::string Sandbox::Read(const fs::path& file) const
{
    std::ostringstream bytes;
    // A file that can't be opened reads as an empty string.
    bytes << std::ifstream(folder / file, std::ios::binary).rdbuf();
    return bytes.str();
}

void Sandbox::Remove(const fs::path& file) const
{
    // Deletes a link itself and not its target, a folder with all it holds, and does nothing if
    // the path is missing.
    fs::remove_all(folder / file);
}

std::vector<fs::path> Sandbox::Files(const char* pattern) const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (const fs::path file = entry.path().lexically_relative(folder);
            fnmatch(pattern, file.c_str(), FNM_PATHNAME) == 0)
            files.push_back(file);
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

fs::path Sandbox::ContentFolder()
{
    return CONTENT_DIR;
}

fs::path Sandbox::GalleryFolder()
{
    fs::create_directories(GALLERY_DIR);
    return GALLERY_DIR;
}
