#pragma once

#include <string_view>

namespace platform {

// Opens a file of the folder as a double click would, without waiting for the outcome. An internet shortcut
// (".url") has its http or https address shown in the desktop's browser; an executable file is run in that
// folder, directly and never through a command interpreter. Anything else, or a missing file, does nothing
// and gives false.
bool ShellOpen(std::string_view folder, std::string_view file);

} // namespace platform
