#pragma once

#include <string_view>

namespace platform {

// Tells whether this user already runs the program. The lock is on a file in the user's runtime folder, or
// failing that the temporary one, and the system lets go of it however the process ends.
class InstanceLock {
public:
    explicit InstanceLock(std::string_view name);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False also when there is no telling, so that a folder we cannot write to never keeps the game shut.
    bool HeldByAnother() const { return heldByAnother; }

private:
    int file;
    bool heldByAnother;
};

} // namespace platform
