#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class GraphicsDevice;
class Texture;
} // namespace platform

// A texture named by a part or an interface element. It remembers what the name led to, so drawing looks
// nothing up, and it notices when the cache has been emptied since, so it never dangles.
class CKTextureSlot {
public:
    CKTextureSlot() = default;
    explicit CKTextureSlot(std::string_view name) : name(name) {}

    const std::string& Name() const { return name; }

private:
    friend class CKTextureManager;

    std::string name;
    mutable const platform::Texture* texture = nullptr;
    mutable unsigned generation = 0;
};

// The pictures of the folder "Textures", each loaded once. What cannot be loaded is logged, gives null and is
// tried again at the next request. Without a device every request gives null, silently.
class CKTextureManager {
public:
    // Scene textures are compressed and halved as the settings ask; the interface's never are. The first
    // request for a name decides.
    enum class Use { Scene, Interface };

    CKTextureManager();
    ~CKTextureManager();

    // Empties the cache, and loads onto this device from now on.
    void SetDevice(platform::GraphicsDevice* newDevice);

    // The texture lives until `UnloadAll`.
    const platform::Texture* GetTexture(std::string_view name, Use use);
    const platform::Texture* Resolve(const CKTextureSlot& slot, Use use);

    void UnloadAll();

private:
    platform::GraphicsDevice* device = nullptr;
    std::map<std::string, std::unique_ptr<platform::Texture>, std::less<>> textures;
    unsigned generation = 1; // counts the emptyings
};
