/*
 * Checks how game files are found, read and written, using real files in a sandbox directory. A
 * test writes archives, either sound ones from the bake kit or forged ones put together here byte
 * by byte, then calls ScanArchives to fill the global archives, and reads entries back by name
 * through Load. The scan has to come before a load that expects archived data. The remaining tests
 * cover saving, with and without scrambling, and the byte reader on data that is cut short.
 */
#include "Korvel/core/KArchive.h"
#include "Korvel/core/KFile.h"
#include "Korvel/core/KScramble.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tools/bake/kit/Pack.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

using namespace std::literals;

namespace {

class Files : public testing::Test {
protected:
    // The archives are global and would outlive the test. This body runs before the members are
    // destroyed, so they are dropped while the sandbox still stands.
    ~Files() override { archives.clear(); }

    // A failed load becomes nullopt, which keeps a missing file apart from one that is present but
    // empty.
    static std::optional<std::string> Load(std::string_view name, Storage storage = Storage::Plain)
    {
        CKFileReader file(name, storage);
        return Failed(file.Load()) ? std::nullopt : std::optional<std::string>(file.GetData());
    }

    Sandbox sandbox;
    LogCapture log;
};

std::string Int(int32_t value)
{
    bake::Bytes bytes;
    bake::Append(bytes, value);
    return bytes;
}

// Lays out one directory entry: name length, name, offset, size and number of children. Children
// simply follow their parent in the byte stream.
std::string Node(const std::string& name, int offset, int size, int children)
{
    return Int(int(name.size())) + name + Int(offset) + Int(size) + Int(children);
}

// Takes the directory by value because Scramble works in place. The four leading bytes and the
// length stay plain; only the directory is scrambled.
std::string ArchiveWithDirectory(std::string directory)
{
    Scramble(directory);
    return "\xC4\x27\x16\xAF" + Int(int(directory.size())) + directory;
}

} // namespace

TEST_F(Files, LooseBeatsArchivedAndAHigherNumberBeatsALower)
{
    const std::string large(5000, 'x'); // longer than the scrambling table
    sandbox.Write("Korvel/korvel.dat",
                  bake::MakeArchive({{"Objects/Box.adf", large}, {"a", "0"}, {"nil", ""}}));
    sandbox.Write("Korvel/korvel2.dat", bake::MakeArchive({{"a", "2"}, {"b", "2"}}));
    // Archives rank by number, not by text: as text, korvel10 would sort below korvel2.
    sandbox.Write("Korvel/korvel10.dat", bake::MakeArchive({{"a", "10"}}));
    // This archive and the next two have names that the scan must pass over. Had one been taken,
    // its higher number would have beaten the "10" expected for a.
    sandbox.Write("Korvel/Korvel11.dat", bake::MakeArchive({{"a", "capital"}}));
    sandbox.Write("Korvel/korvel12.bin", bake::MakeArchive({{"a", "bin"}}));
    sandbox.Write("Korvel/korvel13dat", bake::MakeArchive({{"a", "1"}}));
    sandbox.Write("Korvel/B", "loose");
    ASSERT_EQ(ScanArchives(), Status::Ok);

    EXPECT_EQ(Load("KORVEL\\objects\\box.ADF"), large);
    EXPECT_EQ(Load("Korvel\\a"), "10");
    EXPECT_EQ(Load("Korvel\\b"), "loose");
    EXPECT_EQ(Load("Korvel\\nil"), "");
    EXPECT_EQ(Load("Korvel\\missing"), std::nullopt);
    EXPECT_EQ(Load("Korvel"), std::nullopt);
    EXPECT_TRUE(log.Complaints().empty());

    // There is no new scan, so the archive is still listed and its absence is noticed only on
    // loading. The reader then logs it and goes on to korvel2.
    sandbox.Remove("Korvel/korvel10.dat");
    EXPECT_EQ(Load("Korvel\\a"), "2");
    EXPECT_TRUE(log.Contains("File - Korvel\\korvel10.dat not found"));
}

TEST_F(Files, AForgedArchiveIsLeftEmptyAndTheOthersStillServe)
{
    // A chain of 200000 folders, each holding the next, against a directory reader that recurses
    // without a limit.
    std::string bottomless;
    for (int depth = 0; depth < 200000; ++depth)
        bottomless += Node("", -1, 0, 1);
    const std::string sound = bake::MakeArchive({{"a", "sound"}});
    // In order: an empty file, a wrong first byte, a file cut off after 20 bytes, a negative
    // directory length, a negative name length, more children than there is data, a negative entry
    // size, and the endless nesting.
    const std::string forgeries[] = {
        "",
        "X" + sound.substr(1),
        sound.substr(0, 20),
        sound.substr(0, 4) + Int(-1),
        ArchiveWithDirectory(Int(-5) + Node("a", 0, 0, 0)),
        ArchiveWithDirectory(Node("Korvel", -1, 0, INT32_MAX) + Node("a", 0, 0, 0)),
        ArchiveWithDirectory(Node("Korvel\\a", 0, -1, 0)),
        ArchiveWithDirectory(bottomless),
    };
    sandbox.Write("Korvel/korvel1.dat", sound);
    for (const std::string& forgery : forgeries) {
        SCOPED_TRACE(&forgery - forgeries);
        log.Clear();
        sandbox.Write("Korvel/korvel2.dat", forgery);
        // One bad archive makes the whole scan report failure, yet korvel1 has been taken. As
        // korvel2 outranks it, reading "sound" also shows that the forgery contributed no entry of
        // its own.
        EXPECT_EQ(ScanArchives(), Status::Fail);
        EXPECT_TRUE(log.Contains("Cannot read game archive"));
        EXPECT_EQ(Load("Korvel\\a"), "sound");
    }
}

TEST_F(Files, AnEntryBeyondTheEndOfItsArchiveFailsToLoad)
{
    // Offset plus size is 4294967294, which a signed 32-bit sum would wrap to -2 and so let pass
    // as lying inside the file.
    sandbox.Write("Korvel/korvel1.dat", ArchiveWithDirectory(Node("Korvel\\a", INT32_MAX, INT32_MAX, 0)));
    ScanArchives();
    EXPECT_EQ(Load("Korvel\\a"), std::nullopt);
    EXPECT_TRUE(log.Contains("Unknown error in file - Korvel\\korvel1.dat"));
}

TEST_F(Files, WhatIsSavedComesBackUnderAnySpelling)
{
    sandbox.Write("Korvel/Records.dat", "old");
    CKFileWriter writer("KORVEL\\records.DAT", Storage::Scrambled);
    writer.WriteString("ab\0cd"sv);
    writer.WriteInt(-7);
    ASSERT_EQ(writer.Save(), Status::Ok);
    // 4 bytes of length, 5 of text and 4 of number. Reading them under the first spelling shows
    // that the save replaced the existing file instead of adding one in capitals.
    EXPECT_EQ(sandbox.Read("Korvel/Records.dat").size(), 13u);

    const std::string plain = Int(5) + "ab\0cd"s + Int(-7);
    EXPECT_NE(Load("korvel\\RECORDS.dat"), plain);
    CKFileReader reader("korvel\\RECORDS.dat", Storage::Scrambled);
    ASSERT_EQ(reader.Load(), Status::Ok);
    EXPECT_EQ(reader.GetData(), plain);
    // The text ends at its zero byte, but the reader moves past all 5 stored bytes, or the -7
    // would not follow.
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadInt(), -7);
    EXPECT_FALSE(reader.Overrun());
}

TEST_F(Files, ASaveThatRunsOutOfRoomFailsAndLeavesTheOldFile)
{
    sandbox.Write("Korvel/records.dat", "old");
    CKFileWriter writer("Korvel\\records.dat");
    writer.WriteBytes(std::string(100, 'x'));

    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 10 bytes. The hard limit is kept, so the old value can be
    // restored afterwards.
    const rlimit nearlyFull{10, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error that
    // Save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const Status status = writer.Save();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(status, Status::Fail);
    EXPECT_EQ(sandbox.Read("Korvel/records.dat"), "old");
    // The old file is the sole entry, so no half-written file is left beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator("Korvel")), 1);
}

TEST(ByteReader, GivesOnlyZerosFromTheFirstReadThatDoesNotFit)
{
    // A length of 9 with 8 bytes left, a negative length, and too few bytes for a length at all.
    // In the first two a whole number still follows, so the 0 from ReadInt shows that the reader
    // stays failed.
    for (const std::string& bytes : {Int(9) + Int(1) + Int(2), Int(-1) + Int(1), "ab"s}) {
        CKByteReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), "");
        EXPECT_TRUE(reader.Overrun());
        EXPECT_EQ(reader.ReadInt(), 0);
    }
}
