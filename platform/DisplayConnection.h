#pragma once

namespace platform {

// Keeps the program connected to the desktop's display while it lives. Every window has one. The program
// holds one more from start to end, because a bare X server resets itself when its last client leaves, and
// would turn away a window that follows on the heels of another.
class DisplayConnection {
public:
    DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    ~DisplayConnection();

    bool IsOpen() const { return open; }

private:
    bool open;
};

} // namespace platform
