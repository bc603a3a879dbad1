#pragma once

#include <string>
#include <vector>

// Keeps what the engine logs while it lives, instead of letting it go to standard error.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    bool Contains(std::string_view text) const;

    // Everything but the lines that a healthy run logs too.
    std::vector<std::string> Complaints() const;

    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};
