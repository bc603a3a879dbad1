/*
 * Checks the platform helpers against a real system: the choice of working folder, the lock
 * against a second copy, the launching of programs and web shortcuts, and the decoding of icons.
 * Tests that touch files make a Sandbox first and then use relative paths, so the sandbox has to
 * be the working folder. What child processes did is read from their exit codes or from files they
 * wrote.
 */
#include "platform/Files.h"
#include "platform/Icon.h"
#include "platform/InstanceLock.h"
#include "platform/Shell.h"
#include "tests/support/Sandbox.h"
#include "tools/bake/kit/Bytes.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name(name)
    {
        // Copied before the change, as setenv may invalidate the text that getenv points to.
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

void WriteProgram(const Sandbox& sandbox, const fs::path& file, std::string_view text)
{
    sandbox.Write(file, text);
    fs::permissions(file, fs::perms::owner_all);
}

} // namespace

TEST(WorkingDirectory, MovesToTheExecutableOnlyIfTheGameIsNotHere)
{
    Sandbox sandbox;
    // Asked for in lower case although the folder is Korvel, so the search has to ignore case.
    EnterFolderHolding("korvel");
    EXPECT_TRUE(fs::equivalent(".", sandbox.Folder()));
    sandbox.Remove("Korvel");
    EnterFolderHolding("korvel");
    EXPECT_TRUE(fs::equivalent(".", fs::read_symlink("/proc/self/exe").parent_path()));
}

TEST(InstanceLock, TurnsASecondCopyAwayAndDiesWithItsProcess)
{
    Sandbox sandbox;
    const Variable runtimeFolder("XDG_RUNTIME_DIR", sandbox.Folder());
    const auto takeAndDie = [] {
        const InstanceLock lock("game");
        // Skips the destructors, so only the end of the process can free the lock. Status 0 means
        // it was free, 1 that another held it.
        _exit(lock.HeldByAnother());
    };
    EXPECT_EXIT(takeAndDie(), testing::ExitedWithCode(0), "");
    const InstanceLock first("game");
    EXPECT_FALSE(first.HeldByAnother());
    EXPECT_EXIT(takeAndDie(), testing::ExitedWithCode(1), "");
}

TEST(Shell, RunsOnlyRealProgramsAndInTheirFolder)
{
    Sandbox sandbox;
    WriteProgram(sandbox, "Tools/a b;c.exe", "#!/bin/sh\necho ran > result\n");
    ASSERT_TRUE(ShellOpen(".\\tools", "A B;C.exe"));
    wait(nullptr);
    EXPECT_EQ(sandbox.Read("Tools/result"), "ran\n");

    sandbox.Write("plain.exe", "#!/bin/sh\n");
    WriteProgram(sandbox, "commands.exe", "echo this needs an interpreter\n");
    // In turn: absent, never made executable, without a #! line, found only on the usual PATH, and
    // a folder.
    for (const char* name : {"missing.exe", "plain.exe", "commands.exe", "true", "Tools"})
        EXPECT_FALSE(ShellOpen("", name)) << name;
}

TEST(Shell, HandsOnlyWebAddressesToTheDesktop)
{
    Sandbox sandbox;
    ASSERT_EQ(mkfifo("opened", S_IRWXU), 0); // reading it waits for the browser
    WriteProgram(sandbox, "bin/xdg-open", "#!/bin/sh\nprintf %s \"$1\" > opened\n");
    // With only this folder on the PATH, xdg-open can only be the script above, which needs
    // nothing but the shell's own printf.
    const Variable path("PATH", sandbox.Folder() / "bin");

    for (const char* shortcut : {"URL=file:///etc/passwd", "URL=--help", "https://example.org", ""}) {
        sandbox.Write("play.url", shortcut);
        EXPECT_FALSE(ShellOpen("", "play.url")) << shortcut;
    }
    // The carriage return must not reach the address, while & and $(x) must arrive unread by any
    // shell.
    sandbox.Write("play.url", "[InternetShortcut]\r\nURL=https://example.org/?a=1&b=$(x)\r\n");
    ASSERT_TRUE(ShellOpen("", "play.url"));
    EXPECT_EQ(sandbox.Read("opened"), "https://example.org/?a=1&b=$(x)");
}

TEST(Icon, IsDecodedUprightAndRefusedWhenCutShort)
{
    // One bitmap of 1 x 2 pixels: the file header, the directory entry, the bitmap header, then BGRA.
    bake::Bytes file;
    bake::Append(file, std::array<uint16_t, 3>{0, 1, 1});
    // Low byte first, 0x0201 gives width 1 and height 2, and 0x200001 gives 1 plane of 32 bits.
    // The 48 bytes are a header of 40 and 8 of pixels, and they start at 6 + 16 = 22.
    bake::Append(file, std::array<uint32_t, 4>{0x0201, 0x200001, 48, 22});
    bake::Append(file, std::array<uint32_t, 10>{40, 1, 4, 0x200001});
    file += "\1\2\3\4\5\6\7\10";

    const std::optional<Icon> icon = DecodeIcon(file, 48);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->height, 2);
    // Rows are stored from the bottom up, so the last four bytes come first, and 5 6 7 8 turns
    // from BGRA into 7 6 5 8.
    EXPECT_THAT(icon->rgba, testing::ElementsAre(7, 6, 5, 8, 3, 2, 1, 4));
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(DecodeIcon(file.substr(0, size), 48)) << size;
}
