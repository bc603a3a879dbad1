/*
 * Checks that a save which is killed or fails partway leaves the previous files readable. Each
 * attempt runs in a child process with a limit on file size, and the parent then reads back what
 * is on the disk.
 */
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "screens/KCredits.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>

namespace {

// In a child process, which the system stops when a file reaches that size: by killing it, or by failing the
// write.
template <typename Save>
[[noreturn]] void SaveWithRoomFor(rlim_t bytes, bool fatal, Save save)
{
    // Keeps the killed child from leaving a core dump.
    prctl(PR_SET_DUMPABLE, 0);
    // By default the signal kills the process; when it is ignored, the write fails and the child
    // goes on to exit with 0.
    std::signal(SIGXFSZ, fatal ? SIG_DFL : SIG_IGN);
    const rlimit room{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &room);
    save();
    // Leaves without running destructors, since the sandbox belongs to the parent.
    std::_Exit(0);
}

TEST(SaveDeathTest, OneThatFailsOrIsCutOffLeavesTheLastSettingsAndRecords)
{
    const Sandbox sandbox;
    const LogCapture log;
    const auto saveSettings = [] { CKLoader::WriteSettings(kSettingsFile); };
    int saved = 3;

    for (const bool fatal : {true, false})
        for (const rlim_t room : {0, 3, 40}) {
            // Also over whatever the last attempt has left lying about.
            CKCredits records;
            records.Init();
            // A new value each round, from 4 to 9, so a file from an earlier round cannot pass.
            settings.quality = settings.levelsUnlocked = ++saved;
            saveSettings();
            records.SaveProgress();

            settings.quality = settings.levelsUnlocked = 99;
            const auto stopped = [&](int status) {
                return fatal ? testing::KilledBySignal(SIGXFSZ)(status) : testing::ExitedWithCode(0)(status);
            };
            EXPECT_EXIT(SaveWithRoomFor(room, fatal, saveSettings), stopped, "");
            EXPECT_EXIT(SaveWithRoomFor(room, fatal, [&] { records.SaveProgress(); }), stopped, "");

            settings = {};
            CKLoader::ReadSettings(kSettingsFile);
            CKCredits reread;
            reread.Init();
            EXPECT_EQ(settings.quality, saved);
            EXPECT_EQ(settings.levelsUnlocked, saved);
            EXPECT_EQ(reread.LowestScore(), 100);
        }
}

} // namespace
