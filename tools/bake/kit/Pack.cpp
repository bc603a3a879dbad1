/*
 * Merges the files of several folders into one set, mirrors that set to disk, and packs whatever
 * need not stay loose into a single scrambled archive. Pack drives it all: MakeArchive turns its
 * set into a tree of nodes, and AppendNode flattens the tree into a directory and a data block.
 * The set shrinks as Pack goes, so the order of its steps matters.
 */
#include "tools/bake/kit/Pack.h"

#include "Korvel/core/KScramble.h"

namespace fs = std::filesystem;

namespace bake {

namespace {

constexpr uint32_t kArchiveMagic = 0xAF1627C4;
constexpr const char* kIcon = "icon.ico";

// A file, or a folder of further nodes.
struct Node {
    // Null for a folder; otherwise borrowed from the FileSet, which must outlive the tree.
    const Bytes* file = nullptr;
    std::map<std::string, Node> children;
};

void AppendNode(const std::string& name, const Node& node, Bytes& directory, Bytes& data)
{
    Append(directory, int32_t(name.size()));
    directory += name;
    // Taken before the bytes are added: after a first file of 10 bytes, the second gets offset 10.
    Append(directory, node.file ? int32_t(data.size()) : -1);
    Append(directory, node.file ? int32_t(node.file->size()) : 0);
    Append(directory, int32_t(node.children.size()));
    if (node.file) {
        data += *node.file;
        // Only the bytes just added; earlier files have already been scrambled.
        Scramble(std::span(data).last(node.file->size()));
    }
    for (const auto& [childName, child] : node.children)
        AppendNode(childName, child, directory, data);
}

std::vector<std::string> FilesBelow(const fs::path& folder)
{
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
    return paths;
}

// The sound and music players read no archives.
bool StaysLoose(std::string_view path)
{
    return path.starts_with("Sounds/") || path.starts_with("Music/");
}

} // namespace

Bytes MakeArchive(const FileSet& files)
{
    Node root;
    for (const auto& [path, bytes] : files) {
        Node* node = &root;
        for (const fs::path& step : fs::path(path))
            node = &node->children[step.string()];
        node->file = &bytes;
    }

    Bytes directory, data;
    AppendNode("Korvel", root, directory, data);
    Scramble(directory);

    Bytes archive;
    Append(archive, kArchiveMagic);
    Append(archive, uint32_t(directory.size()));
    return archive + directory + data;
}

void Pack(const std::vector<fs::path>& sources, const fs::path& unpacked, const fs::path& game)
{
    FileSet files;
    for (const fs::path& source : sources)
        for (const std::string& path : FilesBelow(source))
            if (!files.emplace(path, ReadFile(source / path)).second)
                throw std::runtime_error(path + ": made twice");

    // Extracting also removes the icon from the set, which keeps it out of the engine folder and
    // the archive.
    if (const auto icon = files.extract(kIcon)) {
        WriteFile(unpacked / kIcon, icon.mapped());
        WriteFile(game / kIcon, icon.mapped());
    }

    // Listing a missing folder would throw.
    fs::create_directories(unpacked / "Korvel");
    // The list is complete before the first removal, so deleting cannot upset the walk.
    for (const std::string& path : FilesBelow(unpacked / "Korvel"))
        if (!files.contains(path))
            fs::remove(unpacked / "Korvel" / path);
    for (const auto& [path, bytes] : files) {
        WriteFile(unpacked / "Korvel" / path, bytes);
        if (StaysLoose(path))
            WriteFile(game / "Korvel" / path, bytes);
    }

    // Must come after the loop above, which still needs the loose files.
    std::erase_if(files, [](const auto& file) { return StaysLoose(file.first); });
    WriteFile(game / "Korvel" / "korvel1.dat", MakeArchive(files));
}

} // namespace bake
