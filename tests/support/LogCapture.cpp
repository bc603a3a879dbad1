/*
 * Diverts the engine's log into a list of strings by way of the log sink. The queries then search
 * that list by substring, case included.
 */
#include "tests/support/LogCapture.h"

#include "Korvel/core/KLog.h"

#include <algorithm>
#include <array>

namespace {

// A line that holds one of these anywhere is no complaint, so an entry should be specific enough
// not to hide a real one.
constexpr std::array kRoutine{
    "exiting",  "closing...",   "found in memory", "unloaded from memory", "FSAA supported", "commands: ",
    "app exit", "oop entities", "CoUninitialize",  "No sound device",      "state changed",
};

bool Holds(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

} // namespace

LogCapture::LogCapture()
{
    // The sink keeps `this`, so the destructor must replace it before `lines` is gone.
    SetLogSink([this](std::string_view text) { lines.emplace_back(text); });
}

LogCapture::~LogCapture()
{
    SetLogSink({});
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return Holds(line, text); });
}

std::vector<std::string> LogCapture::Complaints() const
{
    std::vector<std::string> complaints;
    for (const std::string& line : lines)
        if (std::ranges::none_of(kRoutine, [&](const char* routine) { return Holds(line, routine); }))
            complaints.push_back(line);
    return complaints;
}
