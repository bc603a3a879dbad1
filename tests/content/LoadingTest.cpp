/*
 * Loads each shipped file with the loader that the game uses for it, then checks that the packed
 * game folder yields the same bytes as the unpacked tree. ShippedFiles lists the files for both
 * tests, and Load picks the loader by extension or folder. Some loaders depend on global settings,
 * which the helpers set first. A file passes when its loader delivers something usable and the log
 * holds no complaint.
 */
#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KArchive.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/input/KInput.h"
#include "Korvel/interface/KFont.h"
#include "Korvel/interface/KLensFlare.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KVolumeClouds.h"
#include "game/KMissionFile.h"
#include "game/world/KSkyBox.h"
#include "platform/Icon.h"
#include "tests/support/Display.h"
#include "tests/support/Ears.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

namespace fs = std::filesystem;

// Every baked file, by its path in the game folder.
std::vector<fs::path> ShippedFiles()
{
    // The paths are kept relative to the content folder, so the same one can be looked up in the
    // sandbox, the archive and the content folder.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Sandbox::ContentFolder()))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(Sandbox::ContentFolder()));
    return files;
}

bool HasParts(const std::unique_ptr<CKGameObject>& object)
{
    return object && !object->Parts().empty();
}

// The folder names the screen size. A fault would end the reading, so the last window must have come through.
bool LoadLayout(const fs::path& file, const std::string& text)
{
    // A folder called "640x480" gives 640 and 480. They must be in the settings before the
    // loading, because LoadInterface is given the file name without its folder.
    const CKFields size(file.parent_path().filename().string(), 'x');
    settings.screenWidth = size.Int(0);
    settings.screenHeight = size.Int(1);
    constexpr std::string_view kKey = "name=";
    // Searches backward from the cursor's section for the last window's name. Without such a
    // section find returns npos, and rfind then searches the whole text.
    const size_t name = text.rfind(kKey, text.find("[cursor]")) + kKey.size();
    const auto screen = CKLoader::LoadInterface(file.filename().string());
    return screen->FindWindow(text.substr(name, text.find('\n', name) - name)) != nullptr;
}

bool LoadMission(const std::string& name)
{
    CKMissionFile mission;
    mission.LoadMissionFile(name);
    // LoadMissionFile's outcome is judged by what it leaves behind: a mission without fleets
    // counts as unread.
    return !mission.fleets.empty();
}

bool LoadFlares(const std::string& name)
{
    std::vector<CKFlareElement> flares;
    return !Failed(CKLoader::LoadFlareTable(name, flares)) && !Failed(CKLensFlare().Init());
}

// False also for a file that the game has no way to read.
bool Load(const fs::path& file, const Sandbox& sandbox)
{
    const std::string name = file.filename();
    const std::string stem = file.stem();
    const fs::path folder = file.parent_path().filename();
    const fs::path type = file.extension();

    // Extensions that settle the matter come first. Clouds, skies and missions are all .txt files,
    // so for them the folder has to decide.
    if (type == ".adf")
        return HasParts(CKLoader::LoadObject(name));
    if (type == ".a3d")
        return HasParts(CKLoader::LoadMesh(name));
    if (folder == "Textures")
        return renderer.textureManager.GetTexture(name, CKTextureManager::Use::Scene);
    if (folder == "Effects")
        return renderer.effectManager.GetEffect(name);
    if (folder == "Clouds")
        return !Failed(CKVolumeClouds().Load(name, 1.0f, 0.0f));
    // The files are numbered from 1 and the sky boxes from 0: "skybox3" becomes 2.
    if (folder == "Skybox")
        return !Failed(CKSkyBox(ToInt(stem.substr(std::strlen("skybox"))) - 1).Init());
    if (folder == "Missions")
        return LoadMission(name);
    if (folder == "Sounds")
        return audio.GetSound(name, SoundMode::Plain);
    if (folder == "Music")
        return !Failed(CKMusic().Open(name, Playback::Once));
    if (type == ".fnt")
        return CKLoader::LoadFont(name, stem + ".tga", "font.fx", 0) != nullptr;
    // The same extension has two meanings: directly in Interface it is the lens flare table, in a
    // folder named after a screen size it is a layout.
    if (type == ".int")
        return folder == "Interface" ? LoadFlares(name) : LoadLayout(file, sandbox.Read(file));
    if (type == ".str")
        return !Failed(CKLoader::LoadStrings());
    if (type == ".act")
        return !Failed(CKInput().LoadActions(file.string()));
    if (type == ".ico")
        return platform::DecodeIcon(sandbox.Read(file), 48).has_value();
    return name == "dialog.ttf"; // which is the start dialog's affair
}

TEST(ShippedFiles, AllLoadWithoutAComplaint)
{
    const Sandbox sandbox;
    sandbox.AddGameContent();
    // The log is set up before the display and the sound, so complaints from starting them are
    // caught too.
    LogCapture log;
    const Display display;
    const Ears ears;

    const std::vector<fs::path> files = ShippedFiles();
    // Without this, an empty content folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        EXPECT_TRUE(Load(file, sandbox)) << file;
        EXPECT_THAT(log.Complaints(), testing::IsEmpty()) << file;
        // Cleared after every file, so a complaint is blamed on the file that caused it.
        log.Clear();
    }
}

TEST(ShippedFiles, TheGameFolderHoldsTheSameBytesAsTheUnpackedTree)
{
    const Sandbox sandbox;
    sandbox.AddGameFolder();
    ASSERT_FALSE(Failed(ScanArchives()));
    ASSERT_EQ(archives.size(), 1u);

    size_t archived = 0;
    for (const fs::path& file : ShippedFiles()) {
        std::string gamePath = file;
        // Names in the archive are written with backslashes.
        std::ranges::replace(gamePath, '/', '\\');
        const fs::path type = file.extension();
        // These types lie beside the archive as ordinary files, and the rest must come out of it.
        const bool loose = type == ".wav" || type == ".mp3" || type == ".ico";
        const std::optional<std::string> bytes = loose ? sandbox.Read(file) : ReadFromArchives(gamePath);
        // A file missing from the archive gives an empty optional, which equals no string.
        // EXPECT_TRUE keeps a mismatch from printing both files in full.
        EXPECT_TRUE(bytes == sandbox.Read(Sandbox::ContentFolder() / file)) << file;
        archived += !loose;
    }
    // Every packed file was found above, so equal counts mean that the archive holds nothing
    // besides.
    EXPECT_EQ(archives.front().entries.size(), archived);
    // The list is global and would otherwise still be filled for whatever runs next.
    archives.clear();
}

} // namespace
