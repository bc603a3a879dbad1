#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KRandom.h"
#include "game/KGame.h"
#include "launcher/KStartDialog.h"
#include "platform/DisplayConnection.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/Shell.h"

namespace {

// Fails only if the game could not start; the log then says why.
Status Play()
{
    SeedRandom(platform::Milliseconds());

    CKGame game;
    const Status started = game.Init(CKGame::kTitle);
    if (!Failed(started))
        while (!Failed(game.Frame())) {
        }

    Log("game closing...\n");
    menuMusic.Stop();
    gameMusic.Stop();
    game.Shutdown();
    return started;
}

// Whoever distributes the game may put a page and a program beside it, to be opened as it ends.
void RunExitActions()
{
    platform::ShellOpen(".", "play.url");
    platform::Sleep(std::chrono::milliseconds(100));
    platform::ShellOpen(".\\fscommand", "wgame.exe");
}

} // namespace

int main()
{
    Status status = Status::Ok;
    if (const platform::InstanceLock lock("HR2_started"); !lock.HeldByAnother()) {
        platform::EnterFolderHolding(kEngineFolder);
        const platform::DisplayConnection display;
        const StartChoice choice = RunStartDialog(CKGame::kTitle);
        if (choice == StartChoice::Start)
            status = Play();
        else if (choice == StartChoice::Failed)
            status = Status::Fail;
        RunExitActions();
    }
    Log("exiting...\n");
    return Failed(status) ? EXIT_FAILURE : EXIT_SUCCESS;
}
