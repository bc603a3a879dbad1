#pragma once

#include "Korvel/core/KStatus.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// All game data lies in this folder of the working directory, loose or in its archives.
constexpr std::string_view kEngineFolder = "Korvel";

// "Korvel\name" and "Korvel\folder\name".
std::string EnginePath(std::string_view name);
std::string EnginePath(std::string_view folder, std::string_view name);

// How a loose file is stored. What comes out of an archive is plain either way.
enum class Storage { Plain, Scrambled };

// Reads little-endian fields one after another from bytes that it does not own. A read that does not fit
// gives zeros, as does every read after it, so a parser can read on and ask `Overrun` once.
class CKByteReader {
public:
    explicit CKByteReader(std::string_view bytes = {}) : rest(bytes) {}

    std::string_view ReadBytes(size_t length);
    void Read(void* destination, size_t length);

    template <typename Value>
    Value Read()
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        Value value;
        Read(&value, sizeof value);
        return value;
    }

    int ReadInt() { return Read<int32_t>(); }
    // A length and that many bytes; the text ends early at a zero byte.
    std::string ReadString();
    // The number of items to come, each of at least `itemSize` bytes. A count that is negative or promises
    // more than is left is an overrun, so the result is safe to allocate by.
    size_t ReadCount(size_t itemSize);

    size_t Remaining() const { return rest.size(); }
    bool Overrun() const { return overrun; }

private:
    void MarkOverrun();

    std::string_view rest;
    bool overrun = false;
};

// Loads one game file whole: the loose file if there is one, otherwise from the archives. Afterwards its
// bytes can be taken all at once or read field by field.
class CKFileReader : public CKByteReader {
public:
    explicit CKFileReader(std::string_view name, Storage storage = Storage::Plain);
    CKFileReader(const CKFileReader&) = delete;
    CKFileReader& operator=(const CKFileReader&) = delete;

    // A file that is simply not there fails without a word; the caller knows whether that matters.
    Status Load();

    // Valid while the reader lives.
    std::string_view GetData() const { return data; }

private:
    std::string name;
    Storage storage;
    std::string data;
};

// Gathers a file in memory and saves it in one piece.
class CKFileWriter {
public:
    explicit CKFileWriter(std::string_view name, Storage storage = Storage::Plain);

    void WriteBytes(std::string_view bytes) { buffer += bytes; }
    void WriteInt(int32_t value);
    void WriteString(std::string_view text);

    // On failure the old file is still whole.
    Status Save() const;

private:
    std::string name;
    Storage storage;
    std::string buffer;
};
