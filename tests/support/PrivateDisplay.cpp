#include "tests/support/PrivateDisplay.h"

#include "tests/support/Headless.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

PrivateDisplay::PrivateDisplay()
{
    // The server picks a free display number, and writes it to this pipe once it is ready for clients.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    const std::string writeEnd = std::to_string(ready[1]);
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ready[1]);

    std::string display = ":";
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ready[0]);
    if (display == ":")
        throw std::runtime_error("Xvfb did not start");

    GoHeadless();
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

PrivateDisplay::~PrivateDisplay()
{
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    unsetenv("DISPLAY");
    GoHeadless();
}

bool PrivateDisplay::Xdotool(const std::string& arguments) const
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}
