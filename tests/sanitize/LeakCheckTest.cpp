#include "tests/support/Headless.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kNotPlaced = 3, kNoLibrary = 4;
// As big as the store in module/ThreadStore.cpp, which the allocator keeps in chunks of kChunk.
constexpr size_t kStore = 24;
constexpr uintptr_t kPage = 4096, kChunk = 48, kPastThePage = 16;

// In a process of its own: lays out the heap so that the loaded library's block for this thread begins 16
// bytes past a page, then ends the process, and the leak check with it.
[[noreturn]] void UseAStoreJustPastAPage()
{
    void* library = dlopen(THREAD_STORE, RTLD_NOW);
    if (!library)
        _exit(kNoLibrary);
    auto address = reinterpret_cast<uintptr_t (*)()>(dlsym(library, "ThreadStoreAddress"));
    if (!address)
        _exit(kNoLibrary);
    // Allocations the size of the block come one after another, kChunk bytes apart, so they pass every
    // multiple of 16 within a page in 256 steps; they go on until the next would begin 16 bytes past a page.
    static void* held[2 * kPage / 16];
    for (void*& one : held) {
        one = std::malloc(kStore);
        if ((reinterpret_cast<uintptr_t>(one) + kChunk) % kPage == kPastThePage)
            break;
    }
    const uintptr_t at = address();
    std::exit(at % kPage == kPastThePage ? 0 : kNotPlaced);
}

} // namespace

TEST(LeakCheck, SurvivesALoadedLibrarysThreadStoreJustPastAPage)
{
    GoHeadless(); // whose file also holds the checker's options, so this links them in
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
        UseAStoreJustPastAPage();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process died by signal " << WTERMSIG(status);
    ASSERT_NE(WEXITSTATUS(status), kNoLibrary) << THREAD_STORE << " did not load";
    ASSERT_NE(WEXITSTATUS(status), kNotPlaced) << "the heap did not fall as this test expects";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the leak check failed or crashed: see the child's output above";
}
