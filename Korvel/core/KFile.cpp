/*
 * Loads and saves whole game files and takes fields out of their bytes. `CKFileReader::Load` fills
 * `data` and points its `CKByteReader` base at it; from there field reads go through `ReadBytes`,
 * which checks the bounds and moves the cursor. `CKFileWriter` gathers everything in `buffer`, and
 * only `Save` touches the disk.
 */
#include "Korvel/core/KFile.h"

#include "Korvel/core/KArchive.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KScramble.h"
#include "Korvel/core/KText.h"
#include "platform/Files.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little, "fields are copied to and from files as they lie");

namespace {

std::optional<std::string> ReadLoose(platform::InputFile& file, std::string_view name, Storage storage)
{
    std::optional<std::string> bytes = file.ReadAll();
    if (!bytes)
        Log("Unknown error in file - {}\n", ToLower(name));
    else if (storage == Storage::Scrambled)
        Descramble(*bytes);
    return bytes;
}

} // namespace

std::string EnginePath(std::string_view name)
{
    return fmt::format("{}\\{}", kEngineFolder, name);
}

std::string EnginePath(std::string_view folder, std::string_view name)
{
    return fmt::format("{}\\{}\\{}", kEngineFolder, folder, name);
}

std::string_view CKByteReader::ReadBytes(size_t length)
{
    // Asking for 4 bytes with 3 left returns none and gives up those 3 as well.
    if (length > rest.size())
        MarkOverrun();
    const std::string_view bytes = rest.substr(0, length);
    rest.remove_prefix(bytes.size());
    return bytes;
}

void CKByteReader::Read(void* destination, size_t length)
{
    const std::string_view bytes = ReadBytes(length);
    char* const filledTo = std::ranges::copy(bytes, static_cast<char*>(destination)).out;
    // After an overrun `bytes` is empty, so this clears the whole destination, which the template
    // `Read` leaves uninitialised.
    std::fill_n(filledTo, length - bytes.size(), '\0');
}

std::string CKByteReader::ReadString()
{
    const std::string_view bytes = ReadBytes(ReadCount(1));
    // The cursor has passed the full length even if the text ends early. Without a zero byte
    // `find` gives `npos` and the whole text is kept.
    return std::string(bytes.substr(0, bytes.find('\0')));
}

size_t CKByteReader::ReadCount(size_t itemSize)
{
    const int count = ReadInt();
    // Dividing avoids the overflow that multiplying a huge count could cause. With 100 bytes left
    // and items of 12, up to 8 pass. `itemSize` must not be 0.
    if (count >= 0 && size_t(count) <= rest.size() / itemSize)
        return count;
    MarkOverrun();
    return 0;
}

void CKByteReader::MarkOverrun()
{
    overrun = true;
    rest = {};
}

CKFileReader::CKFileReader(std::string_view name, Storage storage) : name(name), storage(storage) {}

Status CKFileReader::Load()
{
    std::optional<platform::InputFile> loose = platform::InputFile::Open(name);
    // A loose file that opens but cannot be read fails the load; the archives are not tried in its
    // place.
    std::optional<std::string> bytes = loose ? ReadLoose(*loose, name, storage) : ReadFromArchives(name);
    if (!bytes)
        return Status::Fail;
    data = std::move(*bytes);
    // Has to follow the move, since the base only views the bytes in `data`. It also clears an
    // earlier overrun.
    CKByteReader::operator=(CKByteReader(data));
    return Status::Ok;
}

CKFileWriter::CKFileWriter(std::string_view name, Storage storage) : name(name), storage(storage) {}

void CKFileWriter::WriteInt(int32_t value)
{
    WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
}

void CKFileWriter::WriteString(std::string_view text)
{
    // This is the length that `ReadString` expects. A zero byte inside the text is written, but
    // ends the text when it is read back.
    WriteInt(static_cast<int32_t>(text.size()));
    WriteBytes(text);
}

Status CKFileWriter::Save() const
{
    // Scrambling works in place, so it is done on a copy and `buffer` stays plain for further
    // writes or another `Save`.
    std::string stored = buffer;
    if (storage == Storage::Scrambled)
        Scramble(stored);
    if (platform::SaveFile(name, stored))
        return Status::Ok;
    Log("File - {} not found\n", name);
    return Status::Fail;
}
