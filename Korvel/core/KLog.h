#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

using LogSink = std::function<void(std::string_view text)>;

// Sends everything logged from now on to the sink; an empty sink means standard error again.
void SetLogSink(LogSink sink);

void WriteLog(std::string_view text);

// The engine's diagnostics. Standard error does not get a text again that it was given recently, so a
// complaint made in every frame appears once.
template <typename... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    WriteLog(fmt::format(format, std::forward<Arguments>(arguments)...));
}
