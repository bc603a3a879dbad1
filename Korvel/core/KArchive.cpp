/*
 * Indexes the game archives and reads single files out of them by lower-case path. `ScanArchives`
 * descrambles the directory of each archive and walks its tree into `entries`; `ReadFromArchives`
 * looks a name up in one archive after another and opens the file again for the data. The scan has
 * to run before the reads, and the sort at its end sets the search order.
 */
#include "Korvel/core/KArchive.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KScramble.h"
#include "Korvel/core/KText.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr std::string_view kNamePrefix = "korvel";
constexpr std::string_view kNameSuffix = "dat";
constexpr uint32_t kMagic = 0xAF1627C4;
constexpr uint64_t kHeaderSize = 8;

// Every folder adds at least its backslash to the path, so this bounds the depth of the directory too.
constexpr size_t kLongestPath = 260;

// Enters the node at the cursor, and all below it, into the archive. False if the directory is malformed.
bool ReadArchiveNode(CKByteReader& cursor, const std::string& parentPath, uint64_t dataStart,
                     CKArchive& archive)
{
    // A node is a name with its length, an offset, a size and a child count. Nested nodes
    // "Korvel", "objects" and "box.adf" give the key "korvel\objects\box.adf".
    const std::string path = parentPath + ToLower(cursor.ReadBytes(cursor.ReadCount(1)));
    const int offset = cursor.ReadInt();
    const int size = cursor.ReadInt();
    const int childCount = cursor.ReadInt();
    // One check covers all the reads above. Without it the zeros of an overrun would pass for a
    // file at offset 0.
    if (cursor.Overrun() || path.size() > kLongestPath)
        return false;

    // A negative offset marks a folder, whose children follow directly.
    if (const bool isFile = offset >= 0; isFile) {
        // If the size is negative, the entry is stored all the same, but the failure makes
        // `ScanArchives` clear the whole list.
        archive.entries[path] = {dataStart + offset, uint64_t(size)};
        return size >= 0;
    }
    // A count that is too high ends in an overrun in some child, which fails the directory.
    for (int child = 0; child < childCount; ++child)
        if (!ReadArchiveNode(cursor, path + '\\', dataStart, archive))
            return false;
    return true;
}

// What stands between the prefix and the one character, a dot as a rule, before the suffix.
int NumberInName(std::string_view name)
{
    // "korvel12.dat" becomes "12.dat" and then "12". The `min` covers a name like "korveldat",
    // which has only three characters left to remove.
    name.remove_prefix(kNamePrefix.size());
    name.remove_suffix(std::min(name.size(), kNameSuffix.size() + 1));
    return ToInt(name);
}

bool ReadDirectory(CKArchive& archive)
{
    std::optional<platform::InputFile> file = platform::InputFile::Open(archive.path);
    const std::optional<std::string> headerBytes = file ? file->Read(0, kHeaderSize) : std::nullopt;
    if (!headerBytes)
        return false;

    CKByteReader header(*headerBytes);
    if (header.Read<uint32_t>() != kMagic)
        return false;
    std::optional<std::string> directory = file->Read(kHeaderSize, header.Read<uint32_t>());
    if (!directory)
        return false;

    Descramble(*directory);
    CKByteReader cursor(*directory);
    // Offsets count from the end of the directory: with a directory of 100 bytes, offset 20 lies
    // at 8 + 100 + 20 = 128 in the archive.
    return ReadArchiveNode(cursor, "", kHeaderSize + directory->size(), archive);
}

} // namespace

Status ScanArchives()
{
    archives.clear();
    Status status = Status::Ok;
    for (const std::string& name : platform::ListFiles(kEngineFolder)) {
        if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix))
            continue;
        CKArchive& archive = archives.emplace_back();
        archive.number = NumberInName(name);
        archive.path = EnginePath(name);
        if (!ReadDirectory(archive)) {
            Log("Cannot read game archive\n");
            archive.entries.clear();
            status = Status::Fail;
        }
    }
    // Numbers 1, 3, 2 become 3, 2, 1; archives with equal numbers keep the order in which they
    // were listed.
    std::ranges::stable_sort(archives, std::greater(), &CKArchive::number);
    return status;
}

std::optional<std::string> ReadFromArchives(std::string_view name)
{
    const std::string key = ToLower(name);
    for (const CKArchive& archive : archives) {
        const auto entry = archive.entries.find(key);
        if (entry == archive.entries.end())
            continue;
        std::optional<platform::InputFile> file = platform::InputFile::Open(archive.path);
        if (!file) {
            Log("File - {} not found\n", archive.path);
            // An archive that no longer opens is passed over, so a lower-numbered one can still
            // supply the file.
            continue;
        }
        std::optional<std::string> bytes = file->Read(entry->second.offset, entry->second.size);
        if (bytes)
            Descramble(*bytes);
        else
            Log("Unknown error in file - {}\n", archive.path);
        // A failed read ends the search, so an overridden copy in a lower-numbered archive does
        // not take its place.
        return bytes;
    }
    return std::nullopt;
}
