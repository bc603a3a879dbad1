/*
 * Loads effects from disk and compiles them for the current device, then serves them by name from
 * a cache that owns them. A pointer from `GetEffect` stays good until the next `SetDevice`, which
 * empties the cache.
 */
#include "Korvel/render/KEffectManager.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "platform/GraphicsDevice.h"

namespace {

std::unique_ptr<platform::Effect> LoadEffect(std::string_view name, platform::GraphicsDevice& device)
{
    const std::string path = EnginePath("Effects", name);
    CKFileReader file(path);
    if (Failed(file.Load())) {
        Log("can't open \"{}\" effect\n", path);
        return nullptr;
    }
    std::string error;
    auto effect = platform::Effect::Parse(file.GetData(), error);
    // Parsing and compiling share `error`, so the log shows the message of whichever step failed.
    if (!effect || !device.Compile(*effect, error)) {
        Log("can't create \"{}\" effect\n{}\n", path, error);
        Report(Status::Fail);
        return nullptr;
    }
    return std::make_unique<platform::Effect>(std::move(*effect));
}

} // namespace

CKEffectManager::CKEffectManager() = default;
CKEffectManager::~CKEffectManager() = default;

void CKEffectManager::SetDevice(platform::GraphicsDevice* newDevice)
{
    device = newDevice;
    if (effects.empty())
        return;
    Log("{} effects found in memory\n", effects.size());
    effects.clear();
    Log("effects unloaded from memory successfully\n");
}

const platform::Effect* CKEffectManager::GetEffect(std::string_view name)
{
    if (!device || name.empty())
        return nullptr;
    if (const auto found = effects.find(name); found != effects.end())
        return found->second.get();
    auto effect = LoadEffect(name, *device);
    // A failure is not stored, which is what makes the next request try again. The map holds the
    // effect by pointer, so later insertions leave the returned address valid.
    return effect ? effects.emplace(name, std::move(effect)).first->second.get() : nullptr;
}
