#pragma once

#include <string>
#include <string_view>
#include <vector>

// The messages on a channel, each as "command argument".
std::vector<std::string> BusText(std::string_view channel);
