/*
 * Loads textures by name and keeps them until the cache is emptied. `GetTexture` goes through the
 * map, while `Resolve` answers from the slot as long as the slot's generation matches the
 * manager's. Emptying the cache raises the generation, which makes the pointers remembered in
 * slots stale all at once without visiting them.
 */
#include "Korvel/render/KTextureManager.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "platform/Texture.h"

namespace {

// The file's bytes go as soon as they are decoded: an uncompressed picture is as large as its pixels, and
// need not be held while its levels are made and filled.
std::optional<platform::Image> DecodeTexture(const std::string& path)
{
    CKFileReader file(path);
    if (Failed(file.Load())) {
        Log("texture {} not found\n", path);
        return std::nullopt;
    }
    auto image = platform::Image::Decode(file.GetData());
    if (!image)
        Log("can't load \"{}\" texture\n", path);
    return image;
}

std::unique_ptr<platform::Texture> LoadTexture(std::string_view name, CKTextureManager::Use use)
{
    auto image = DecodeTexture(EnginePath("Textures", name));
    if (!image)
        return nullptr;
    const bool economize = use == CKTextureManager::Use::Scene;
    // Halved before the texture is made, so compression works on the smaller picture.
    if (economize && settings.lowTex)
        image = image->Halved();
    using enum platform::Texture::Storage;
    return std::make_unique<platform::Texture>(*image, economize && settings.dxt5 ? Dxt5 : Plain);
}

} // namespace

CKTextureManager::CKTextureManager() = default;
CKTextureManager::~CKTextureManager() = default;

void CKTextureManager::SetDevice(platform::GraphicsDevice* newDevice)
{
    // The cached textures were loaded for the old device, so they go before it is replaced.
    UnloadAll();
    device = newDevice;
}

const platform::Texture* CKTextureManager::GetTexture(std::string_view name, Use use)
{
    if (!device || name.empty())
        return nullptr;
    if (const auto found = textures.find(name); found != textures.end())
        return found->second.get();
    auto texture = LoadTexture(name, use);
    return texture ? textures.emplace(name, std::move(texture)).first->second.get() : nullptr;
}

const platform::Texture* CKTextureManager::Resolve(const CKTextureSlot& slot, Use use)
{
    // A slot filled in generation 1 is looked up again once the count is 2. A null is never taken
    // as an answer, so a failed texture is requested at each call.
    if (!slot.texture || slot.generation != generation) {
        slot.texture = GetTexture(slot.name, use);
        slot.generation = generation;
    }
    return slot.texture;
}

void CKTextureManager::UnloadAll()
{
    // With nothing cached, no slot holds a current pointer, so the generation can stay.
    if (textures.empty())
        return;
    Log("{} textures found in memory\n", textures.size());
    textures.clear();
    ++generation;
    Log("textures unloaded from memory successfully\n");
}
