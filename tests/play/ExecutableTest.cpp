// The shipped executable as a player meets it: a process of its own in a real window, worked with the
// display's keyboard and mouse, and judged by the screen, the log and the exit status alone. Every step waits
// for what it should bring about, so a slow machine only makes it take longer.

#include "Korvel/core/KLog.h"
#include "platform/Clock.h"
#include "tests/play/ControlArt.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Condition = std::function<bool()>;
using Duration = std::chrono::milliseconds;
using testing::HasSubstr;

constexpr Duration kPatience = 120s;
constexpr glm::ivec2 kWindowSize{1024, 768};
constexpr float kPointerSpeed = 1.1f; // pixels for a count of the mouse, with the first settings

// A running copy of the game. It is started from elsewhere, so it has to find its own folder.
class Process {
public:
    Process(const fs::path& folder, const char* logFile)
    {
        const fs::path executable = folder / "helvarn-rise";
        const int log = open((folder / logFile).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        id = fork();
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (dup2(log, STDERR_FILENO) >= 0 && chdir("/") == 0)
                execl(executable.c_str(), executable.c_str(), nullptr);
            _exit(127);
        }
        close(log);
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process()
    {
        if (!HasEnded()) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
    }

    bool HasEnded()
    {
        if (int result; !exitStatus && waitpid(id, &result, WNOHANG) == id)
            exitStatus = WIFEXITED(result) ? WEXITSTATUS(result) : -WTERMSIG(result);
        return exitStatus.has_value();
    }

    std::optional<int> exitStatus; // negative for a signal

private:
    pid_t id;
};

bool Within(Duration time, const Condition& done)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        platform::Sleep(30ms);
    }
    return true;
}

// Four white arms around a point of the middle column, and nothing white between them.
bool HasCrosshair(const Screenshot& screen)
{
    constexpr int kReach = 10;
    const auto countWhite = [&](glm::ivec2 centre, glm::ivec2 arm) {
        int count = 0;
        for (int turn = 0; turn < 4; ++turn, arm = {-arm.y, arm.x})
            count += glm::all(glm::greaterThan(screen.At(centre + arm), Rgb(200)));
        return count;
    };
    for (glm::ivec2 centre(kWindowSize.x / 2, 300); centre.y < 500; ++centre.y)
        if (countWhite(centre, {kReach, 0}) == 4 && countWhite(centre, {kReach, kReach}) == 0)
            return true;
    return false;
}

// How many pixels have become much bluer on the bolts' way: above the ship's nose, and inside the spinning
// ring, which is the only place where slow frames catch them.
int CountBoltPixels(const Screenshot& now, const Screenshot& before)
{
    constexpr glm::ivec4 kLanes[]{{472, 452, 552, 485}, {499, 402, 526, 422}}; // left, top, right, bottom
    int count = 0;
    for (const glm::ivec4& lane : kLanes)
        for (int y = lane[1]; y < lane[3]; ++y)
            for (int x = lane[0]; x < lane[2]; ++x) {
                const Rgb gain = now.At(x, y) - before.At(x, y);
                count += gain.b > 80 && gain.b > gain.r + 25; // the white crosshair may shift
            }
    return count;
}

// A flash brightens the sky and its passing darkens it; only a turn does much of both at once.
bool ShowsAnotherSky(const Screenshot& now, const Screenshot& before)
{
    constexpr int kStep = 16;
    int brighter = 0, darker = 0;
    for (int y = 0; y < now.Height(); ++y)
        for (int x = 0; x < now.Width(); ++x) {
            const int gain = now.At(x, y).b - before.At(x, y).b;
            brighter += gain > kStep;
            darker += gain < -kStep;
        }
    return std::min(brighter, darker) > now.Width() * now.Height() / 16;
}

class Executable : public testing::Test {
protected:
    Executable()
    {
        fs::copy(EXECUTABLE, sandbox.Folder() / "helvarn-rise");
        setenv("XDG_RUNTIME_DIR", sandbox.Folder().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1); // plays, but to no speaker
    }

    // Windows open in the middle of the display.
    Screenshot Window() const { return display.Capture(kWindowSize); }

    Condition Shows(const ControlArt& art) const
    {
        return [this, art] { return art.IsOn(Window()); };
    }

    // Leaves a picture in the gallery whether or not it came; throws if it did not.
    void Await(const std::string& what, const Condition& done)
    {
        bool reached = false;
        Within(kPatience, [&] { return (reached = done()) || game->HasEnded(); });
        Window().SaveToGallery("window-" + what);
        if (!reached)
            throw std::runtime_error("waited in vain for " + what + "; the log:\n" + sandbox.Read("log"));
    }

    // The game ignores the player while a screen fades in, so try again, more slowly each time.
    void Insist(const std::function<void(Duration pace)>& attempt, const Condition& done)
    {
        for (Duration pace = 200ms; pace < kPatience / 8 && !game->HasEnded(); pace *= 2) {
            attempt(pace);
            if (Within(8 * pace, done))
                return;
        }
    }

    // The mouse is captured and only its movement counts, so the way to a place starts in the corner.
    void Click(std::string_view layout, std::string_view name, const Condition& done)
    {
        const ControlArt lit(layout, name, ControlArt::Look::Lit);
        const glm::ivec2 counts = Vec2(lit.Centre()) / kPointerSpeed;
        Insist(
            [&](Duration pace) {
                MoveMouse(-kWindowSize);
                platform::Sleep(pace);
                MoveMouse(counts);
                if (Within(4 * pace, Shows(lit)))
                    display.Xdotool("click 1");
            },
            done);
    }

    void MoveMouse(glm::ivec2 counts) const
    {
        display.Xdotool(fmt::format("mousemove_relative -- {} {}", counts.x, counts.y));
    }

    void OpenStartDialog()
    {
        game.emplace(sandbox.Folder(), "log");
        Await(fs::exists("icon.ico") ? "start-dialog" : "bare-start-dialog",
              [&] { return Window().CountLit(16) > 100'000; });
    }

    void ClickStart() const { display.Xdotool("mousemove 340 725 click 1"); }

    void WatchLogo()
    {
        const Screenshot logo(
            platform::Image::Decode(sandbox.Read(Sandbox::ContentFolder() / "Korvel/Textures/logo.jpg"))
                .value());
        Await("logo", [&] { return Window().CountDifferent(logo, 24) < 5000; });
    }

    void FireAndSteer()
    {
        const Screenshot atRest = Window();
        const Condition firing = [&] { return CountBoltPixels(Window(), atRest) > 8; };
        Await("firing",
              [&] { return display.Xdotool("mouseup 1 sleep 0.3 mousedown 1") && Within(3s, firing); });
        display.Xdotool("mouseup 1");

        MoveMouse({250, 0});
        Await("turned", [&] { return ShowsAnotherSky(Window(), atRest) && inFlight(); });
    }

    std::vector<std::string> Complaints() const
    {
        const LogCapture sieve;
        std::istringstream lines(sandbox.Read("log"));
        for (std::string line; std::getline(lines, line);)
            WriteLog(line);
        return sieve.Complaints();
    }

    Sandbox sandbox;
    PrivateDisplay display;
    std::optional<Process> game;
    const Condition inFlight = [this] { return HasCrosshair(Window()); };
    const Condition ended = [this] { return game->HasEnded(); };
};

TEST_F(Executable, ANewPlayerStartsFliesAndLeaves)
{
    sandbox.AddGameFolder();
    const Condition mainMenu = Shows({"main.int", "options"});
    const Condition difficulty = Shows({"select.int", "superman"});
    const Condition briefing = Shows({"loading.int", "press"});

    OpenStartDialog();
    ClickStart();
    WatchLogo();
    Await("main-menu", mainMenu);
    Click("main.int", "new_game", difficulty);
    Await("difficulty", difficulty);
    Click("select.int", "novice", briefing);
    Await("briefing", briefing);
    Insist([&](Duration) { display.Xdotool("key Return"); }, inFlight);
    Await("flight", inFlight);

    FireAndSteer();

    display.Xdotool("key Escape");
    Await("pause", Shows({"sure.int", "options"}));
    Click("sure.int", "yes", mainMenu);
    Await("main-menu-again", mainMenu);
    Click("main.int", "exit", ended);

    ASSERT_TRUE(Within(kPatience, ended));
    EXPECT_EQ(game->exitStatus, 0);
    EXPECT_THAT(sandbox.Read("log"), HasSubstr("game closing..."));
    EXPECT_THAT(Complaints(), testing::IsEmpty());
}

TEST_F(Executable, ASecondCopyEndsAtOnceAndOnlyTheFirstRunsTheExitProgram)
{
    sandbox.Write("fscommand/wgame.exe", "#!/bin/sh\necho ran >>../exits\n");
    fs::permissions("fscommand/wgame.exe", fs::perms::owner_all);
    OpenStartDialog();

    Process second(sandbox.Folder(), "second-log");
    ASSERT_TRUE(Within(kPatience, [&] { return second.HasEnded(); }));
    EXPECT_EQ(second.exitStatus, 0);
    ASSERT_FALSE(game->HasEnded());
    EXPECT_EQ(sandbox.Read("exits"), "");

    display.Xdotool("key Escape");
    ASSERT_TRUE(Within(kPatience, ended));
    EXPECT_EQ(game->exitStatus, 0);
    EXPECT_TRUE(Within(kPatience, [&] { return sandbox.Read("exits") == "ran\n"; }));
}

TEST_F(Executable, AStartWithoutGameDataSaysWhyAndFails)
{
    OpenStartDialog();
    ClickStart();
    ASSERT_TRUE(Within(kPatience, ended));
    EXPECT_EQ(game->exitStatus, 1);
    EXPECT_THAT(sandbox.Read("log"), HasSubstr("Can't load strings"));
}

TEST_F(Executable, AStartWithoutADisplaySaysWhyAndFails)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    game.emplace(sandbox.Folder(), "log");
    ASSERT_TRUE(Within(kPatience, ended));
    EXPECT_EQ(game->exitStatus, 1);
    EXPECT_THAT(sandbox.Read("log"), HasSubstr("Can't create window"));
}

} // namespace
