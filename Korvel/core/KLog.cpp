/*
 * Hands each logged text to the installed sink or, without one, to standard error, where a ring of
 * the last 256 text hashes holds back repeats.
 */
#include "Korvel/core/KLog.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Plain values only: the engine's globals still log while they are being destroyed.
LogSink* currentSink = nullptr;
std::array<size_t, 256> recentHashes{};
size_t nextRecent = 0;

bool SaidRecently(std::string_view text)
{
    const size_t hash = std::hash<std::string_view>{}(text);
    if (std::ranges::find(recentHashes, hash) != recentHashes.end())
        return true;
    // Overwrites the oldest hash first, so a text can appear again once 256 further new ones have
    // followed it.
    recentHashes[nextRecent++ % recentHashes.size()] = hash;
    return false;
}

} // namespace

void SetLogSink(LogSink sink)
{
    delete currentSink;
    currentSink = sink ? new LogSink(std::move(sink)) : nullptr;
}

void WriteLog(std::string_view text)
{
    if (currentSink)
        (*currentSink)(text);
    else if (!SaidRecently(text))
        fmt::print(stderr, "{}{}", text, text.ends_with('\n') ? "" : "\n");
}
