#include "Korvel/audio/KAudio.h"

#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "platform/SoundDevice.h"

CKAudio::CKAudio() = default;

CKAudio::~CKAudio()
{
    if (device)
        Shutdown();
}

void CKAudio::Init()
{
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
    SetListener(Vec3(0.0f));
}

bool CKAudio::FiltersEachEar()
{
    return settings.bitRate == 16 && settings.channels == 2;
}

void CKAudio::Shutdown()
{
    if (device)
        Log("exiting CKAudio...\n");
    soundManager.UnloadAll();
    soundManager = CKSoundManager();
    device.reset();
}

void CKAudio::SetListener(const Vec3& position)
{
    if (device)
        device->SetListener(position, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
}

void CKAudio::SetMuted(bool muted)
{
    if (device)
        device->SetMuted(muted);
}
