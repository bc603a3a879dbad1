// A mission makes tens of thousands of objects from a few hundred files, so each file is read once and kept,
// and one that failed is not tried again, until the scene is torn down.

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KText.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KMeshFile.h"
#include "Korvel/scene/KObjectDescription.h"

#include <unordered_map>

namespace {

// By lower-cased name; null for a file that failed.
template <typename File>
using Shelf = std::unordered_map<std::string, std::unique_ptr<const File>>;

// Never destroyed, since the renderer may be shut down, and empty it, as late as the program's other statics.
template <typename File>
Shelf<File>& ShelfOf()
{
    static Shelf<File>& shelf = *new Shelf<File>;
    return shelf;
}

template <typename File>
const File* Fetch(std::string_view fileName)
{
    const auto [entry, isNew] = ShelfOf<File>().try_emplace(ToLower(fileName));
    if (isNew)
        entry->second = File::Read(fileName);
    return entry->second.get();
}

} // namespace

std::unique_ptr<CKGameObject> CKLoader::LoadObject(std::string_view fileName)
{
    const auto* description = Fetch<CKObjectDescription>(fileName);
    return description ? description->Build() : nullptr;
}

std::unique_ptr<CKGameObject> CKLoader::LoadMesh(std::string_view fileName)
{
    const auto* mesh = Fetch<CKMeshFile>(fileName);
    return mesh ? mesh->Build(fileName) : nullptr;
}

void CKLoader::ForgetObjectFiles()
{
    ShelfOf<CKObjectDescription>().clear();
    ShelfOf<CKMeshFile>().clear();
}
