#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Effect;
class GraphicsDevice;
} // namespace platform

// The effects of the folder "Effects", each compiled once and kept for as long as the device. What cannot be
// loaded is logged, gives null and is tried again at the next request. Without a device every request gives
// null, silently.
class CKEffectManager {
public:
    CKEffectManager();
    ~CKEffectManager();

    // Empties the cache, and compiles for this device from now on.
    void SetDevice(platform::GraphicsDevice* newDevice);

    const platform::Effect* GetEffect(std::string_view name);

private:
    platform::GraphicsDevice* device = nullptr;
    std::map<std::string, std::unique_ptr<platform::Effect>, std::less<>> effects;
};
