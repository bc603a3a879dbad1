/*
 * Opens and closes the sound device and gives its pointer to a newly built `soundManager`. Both
 * forms of `Init` go through `Shutdown` first, and the last usable facing of the listener is kept
 * here for calls that give none.
 */
#include "Korvel/audio/KAudio.h"

#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "platform/SoundDevice.h"

namespace {

constexpr Vec3 kFirstFront{-1.0f, 0.0f, 0.0f};
constexpr Vec3 kFirstTop{0.0f, 0.0f, 1.0f};

// Below this sine of the angle between them, a front and a top lie along one line and make no facing.
constexpr float kLeastSpread = 1e-4f;

} // namespace

CKAudio::CKAudio() = default;

CKAudio::~CKAudio()
{
    if (device)
        Shutdown();
}

void CKAudio::Init()
{
    // Closes the old device before the next is opened; the `Shutdown` in the other overload runs
    // only after `Open` has returned.
    Shutdown();
    Init(platform::SoundDevice::Open({settings.frequency, FiltersEachEar()}));
    if (!device)
        Log("No sound device, playing without sound\n");
}

void CKAudio::Init(std::unique_ptr<platform::SoundDevice> output)
{
    Shutdown();
    device = std::move(output);
    soundManager = CKSoundManager(device.get());
    SetListener(Vec3(0.0f), kFirstFront, kFirstTop);
}

bool CKAudio::FiltersEachEar()
{
    return settings.bitRate == 16 && settings.channels == 2;
}

void CKAudio::Shutdown()
{
    if (device)
        Log("exiting CKAudio...\n");
    // Sounds hold voices made by the device, so they go before it. The empty manager then forgets
    // the device pointer.
    soundManager.UnloadAll();
    soundManager = CKSoundManager();
    device.reset();
}

void CKAudio::SetListener(const Vec3& eye, const Vec3& lookAt, const Vec3& up)
{
    const Vec3 front = Normalize(lookAt - eye), top = Normalize(up);
    // With front and top both (0, 0, 1) the cross product has length 0, so the old pair stays
    // while `eye` still takes effect.
    if (Length(Cross(front, top)) > kLeastSpread) {
        listenerFront = front;
        listenerTop = top;
    }
    if (device)
        device->SetListener(eye, listenerFront, listenerTop);
}

void CKAudio::SetMuted(bool muted)
{
    if (device)
        device->SetMuted(muted);
}
