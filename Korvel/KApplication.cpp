/*
 * Brings the services up in a fixed order, times each frame and turns window messages into changes
 * of mouse, sound and graphics state. `Init` has to succeed before `Frame`, because `PumpMessages`
 * uses `window` without checking it. `Frame` passes a failure up from `HandleMessage` or
 * `PumpMessages` as the signal to end the program. `Deactivate` and `Activate` undo each other on
 * `appActive`, mouse capture, muting and the two music players.
 */
#include "Korvel/KApplication.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KArchive.h"
#include "Korvel/core/KFile.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/render/KGraphics.h"
#include "platform/Window.h"

namespace {

Status GiveUp(std::string_view reason)
{
    WriteLog(reason);
    return Status::Fail;
}

} // namespace

CKApplication::CKApplication() = default;

// Entities hold sounds and textures, those need their devices, and the graphics device needs the window.
CKApplication::~CKApplication()
{
    entities.clear();
    menuMusic.Stop();
    gameMusic.Stop();
    audio.Shutdown();
    input.Release();
    // `window` is a member, so it is destroyed after this body and is still there while the
    // renderer shuts down.
    renderer.Shutdown();
    commandManager.Clear();
}

Status CKApplication::Init(std::string_view title)
{
    // Comes first because later loads fall back on the archives. The result is ignored, so an
    // unreadable archive does not stop the start.
    ScanArchives();
    // If the read fails, the settings held at that moment are written out. This has to come before
    // the window, which takes its size and mode from `settings`.
    if (Failed(CKLoader::ReadSettings(kSettingsFile)))
        CKLoader::WriteSettings(kSettingsFile);

    if (Failed(CreateMainWindow(title)))
        return GiveUp("Can't create window\n");
    if (Failed(CKLoader::LoadStrings()))
        return GiveUp("Can't load strings\n");
    if (Failed(renderer.Init(*window)))
        return GiveUp("Can't init graphics\n");
    input.Init(window->events.input);
    if (Failed(input.LoadActions(EnginePath("Korvel.act"))))
        return GiveUp("Can't load actions\n");
    if (!audio.Device())
        audio.Init();

    window->CaptureMouse(true);
    appActive = true;
    // Called only to drop the time that loading took, so that the first `frameTime` counts from
    // here.
    clock.Lap();
    frameTime = totalTime = 0.0f;
    return Status::Ok;
}

Status CKApplication::Frame()
{
    frameTime = clock.Lap();
    totalTime += frameTime;
    return PumpMessages();
}

Status CKApplication::CreateMainWindow(std::string_view title)
{
    std::string error;
    window = platform::Window::Open(
        {std::string(title), settings.screenWidth, settings.screenHeight, settings.fullScreen}, error);
    if (!window) {
        Log("{}\n", error);
        return Status::Fail;
    }

    // Only a device can say how large a picture it takes, and there is no device without a window.
    const glm::ivec2 asked = settings.ScreenSize();
    settings.SettleScreenSize(window->LongestDrawableSide());
    // The settled size is now in `settings`, so the second call asks for that one. The recursion
    // ends as soon as settling leaves the size unchanged.
    if (asked != settings.ScreenSize()) {
        // Without this the nested call would open the second window while the first still exists,
        // as the assignment frees the old one only after `Open` returns.
        window.reset();
        return CreateMainWindow(title);
    }
    window->SetIcon("icon.ico");
    return Status::Ok;
}

Status CKApplication::PumpMessages()
{
    window->events.Poll();
    if (const auto message = window->events.TakeMessage(); message && Failed(HandleMessage(*message)))
        return Status::Fail;

    // A Quit message has returned above, so settings are saved only for a posted exit.
    if (commandManager.GetMessages(kExit.channel)) {
        CKLoader::WriteSettings(kSettingsFile);
        return Status::Fail;
    }
    return Status::Ok;
}

Status CKApplication::HandleMessage(const platform::WindowMessage& message)
{
    using enum platform::WindowMessage::Kind;
    switch (message.kind) {
    case Quit: return Status::Fail;
    case Character: TypedCharacter{message.character}.Post(); break;
    case Deactivated: Deactivate(); break;
    case Resized: Activate(DeviceReset::No); break;
    case Activated: Activate(DeviceReset::Yes); break;
    }
    return Status::Ok;
}

// Starts whatever music is open, also a track that has not been started before.
void CKApplication::Activate(DeviceReset reset)
{
    appActive = true;
    window->CaptureMouse(true);
    // `Frame` has already measured the lap and added it to `totalTime`. Zeroing it here means that
    // code reading `frameTime` later in this frame sees no time pass.
    frameTime = 0.0f;
    if (reset == DeviceReset::Yes)
        renderer.ResetDevice();
    audio.SetMuted(false);
    gameMusic.Play();
    menuMusic.Play();
}

void CKApplication::Deactivate()
{
    appActive = false;
    window->CaptureMouse(false);
    audio.SetMuted(true);
    menuMusic.Pause();
    gameMusic.Pause();
}
