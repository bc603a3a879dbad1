// For scripts/tidy only; nothing in the build includes it. The clang that clang-tidy 14 stands on lacks the
// builtin that the standard library's std::source_location is made of, so that header declares nothing there.
// This declares what the code uses of it.
#pragma once

#include <source_location>

#ifndef __cpp_lib_source_location
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             unsigned line = __builtin_LINE()) noexcept
    {
        source_location where;
        where.file = file;
        where.lineNumber = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file; }
    constexpr unsigned line() const noexcept { return lineNumber; }

private:
    const char* file = "";
    unsigned lineNumber = 0;
};
} // namespace std
#endif
