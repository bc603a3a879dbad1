#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path LockPath(std::string_view name)
{
    std::error_code ignored;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool usable = runtime && fs::is_directory(runtime, ignored);
    return (usable ? runtime : fs::temp_directory_path(ignored)) / fmt::format("{}.{}.lock", name, getuid());
}

} // namespace

// The temporary folder is everybody's, so a link planted there is not followed. Programs that we start must
// not inherit the lock.
InstanceLock::InstanceLock(std::string_view name)
    : file(open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR)),
      heldByAnother(file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
{
}

InstanceLock::~InstanceLock()
{
    if (file >= 0)
        close(file);
}

} // namespace platform
