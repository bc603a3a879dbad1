/*
 * Lists every file format with its pattern, a way to damage it and a way to use it. Each Use
 * function loads the file through the game's own code, runs what came of it for a few frames where
 * that makes sense, and returns whether the file was accepted. They work on globals such as the
 * settings, the string table and the renderer's caches, so many first clear what an earlier case
 * left there; otherwise the damaged bytes might not be read. The last two functions prepare a
 * sandbox, adding files that the formats need or shrinking slow ones.
 */
#include "tests/damage/Formats.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KArchive.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KScramble.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/core/KText.h"
#include "Korvel/input/KInput.h"
#include "Korvel/interface/KFont.h"
#include "Korvel/interface/KLensFlare.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "Korvel/scene/KVolumeClouds.h"
#include "game/KMission.h"
#include "game/world/KSkyBox.h"
#include "launcher/KDialog.h"
#include "platform/GraphicsDevice.h"
#include "platform/Icon.h"
#include "platform/SoundDevice.h"
#include "screens/KCredits.h"
#include "tests/damage/Vandal.h"
#include "tests/support/Sandbox.h"
#include "tools/bake/kit/Pack.h"

#include <algorithm>
#include <numeric>

namespace fs = std::filesystem;

namespace {

// A few frames, short and long. Now and then the last is drawn.
template <typename Update>
void RunFrames(Dice& dice, Update update)
{
    CKCamera camera;
    camera.eye = {-20.0f, 0.0f, 0.0f};
    camera.far1 = camera.far2 = 1200.0f;
    renderer.SetCamera(camera, false);

    // The zero catches divisions by the frame time, and the 3 s makes things expire or overshoot
    // within one frame.
    constexpr std::array kSteps{0.0f, 0.016f, 3.0f, 0.1f, 0.016f};
    const bool drawn = dice.OneIn(4);
    for (const float& step : kSteps) {
        // A lost device spares the cost of drawing, so at most the last frame is drawn. The steps
        // are told apart by address because 0.016 occurs twice. Formats that need no display have
        // no device.
        if (renderer.Device())
            renderer.Device()->SetLost(!drawn || &step != &kSteps.back());
        // The global frame time and the argument have to agree, so both are set from the same
        // step.
        update(frameTime = step);
        renderer.RenderFrame();
        commandManager.Tick();
    }
}

bool UseObject(const std::unique_ptr<CKGameObject>& object, Dice& dice)
{
    if (!object)
        return false;
    // The clone is used alongside the original, which brings out damage to anything the two share.
    const auto clone = object->Clone();
    RunFrames(dice, [&](float dt) {
        for (CKGameObject* each : {object.get(), clone.get()}) {
            each->SetPosition(each->position + Vec3(dt));
            each->SetRotation(Vec3(dt));
            each->Update(dt);
            // The ray is aimed at the object's own position, so that the test has something to
            // work on.
            each->RayTest({renderer.eye, Normalize(each->position - renderer.eye), 1000.0f});
        }
    });
    return true;
}

// The 12 of "mission12.txt".
int NumberIn(const fs::path& file)
{
    const std::string name = file.filename();
    return ToInt(name.substr(name.find_first_of("0123456789")));
}

bool UseArchive(const fs::path&, Dice&)
{
    bool whole = !Failed(ScanArchives());
    // With &= every entry is read, even after one has failed, so the damage in later entries is
    // reached as well.
    for (const auto& [name, entry] : archives.front().entries)
        whole &= ReadFromArchives(name).has_value();
    return whole;
}

bool UseSettings(const fs::path& file, Dice&)
{
    // Starts from the defaults, so a width that still equals the default afterwards means that the
    // file's own was not taken over.
    settings = {};
    CKLoader::ReadSettings(file.string());
    return settings.screenWidth != CKSettings().screenWidth;
}

bool UseStrings(const fs::path&, Dice& dice)
{
    stringTable.clear();
    CKLoader::LoadStrings();
    // Judged by one entry, and before the screen is made from whatever strings were read.
    const bool whole = stringTable.contains("final");
    const auto screen = CKLoader::LoadInterface("authors.int");
    RunFrames(dice, [&](float dt) { screen->Update(dt); });
    return whole;
}

bool UseActions(const fs::path& file, Dice&)
{
    platform::InputState devices;
    // With every key held down, whatever the damaged file binds is triggered. The file counts as
    // intact when "esc" is among the actions posted.
    for (platform::Button& key : devices.keys)
        key.Set(true);
    CKInput input;
    input.Init(devices);
    input.LoadActions(file.string());
    input.Update();

    bool pauses = false;
    for (const ActionKey& key : ActionKey::Posted())
        pauses |= key.action == "esc";
    return pauses;
}

bool UseRecords(const fs::path&, Dice& dice)
{
    CKCredits screen;
    screen.Init();
    // Taken before the new score goes in, which could change the lowest. An intact table ends at
    // 100.
    const int lowest = screen.LowestScore();
    screen.Show(true);
    screen.AddScore(550);
    RunFrames(dice, [&](float dt) { screen.Update(dt); });
    return lowest == 100;
}

bool UseSound(const fs::path& file, Dice& dice)
{
    // Drops the sounds already loaded, or the cached one would be played instead of the damaged
    // file.
    audio.soundManager.UnloadAll();
    CKSound* sound =
        audio.GetSound(file.filename().string(), dice.OneIn(2) ? SoundMode::Plain : SoundMode::Spatial);
    // Looped, so that a short sound is still playing after the rendering and isn't mistaken for a
    // refused one.
    sound->Play(Playback::Loop);
    audio.Device()->Render(1000);
    return sound->IsPlaying();
}

bool UseMusic(const fs::path& file, Dice&)
{
    CKMusic music;
    const Status status = music.Open(file.filename().string(), Playback::Loop);
    // Played and updated even if opening failed, because the music must bear that too.
    music.Play();
    audio.Device()->Render(1000);
    music.Update();
    return !Failed(status);
}

bool UseTexture(const fs::path& file, Dice& dice)
{
    renderer.textureManager.UnloadAll();
    // The dice vary these settings, so the same kind of damage meets different ways of loading a
    // picture.
    settings.lowTex = dice.OneIn(2);
    settings.dxt5 = dice.OneIn(8);
    if (!renderer.textureManager.GetTexture(file.filename().string(), CKTextureManager::Use::Scene))
        return false;
    CKWindow window("picture", Vec2(64.0f), Vec2(0.0f), Vec2(64.0f));
    window.SetPosition(Vec2(0.0f));
    window.SetTexture(file.filename().string());
    window.effectName = "font.fx";
    RunFrames(dice, [&](float dt) { window.Update(dt); });
    return true;
}

bool UseIcon(const fs::path& file, Dice&)
{
    return platform::DecodeIcon(bake::ReadFile(file), 48).has_value();
}

bool UseTypeface(const fs::path&, Dice&)
{
    const auto dialog = CKDialog::Open("Typeface", {60, 20});
    if (!dialog)
        return false;
    dialog->BeginFrame();
    dialog->Button("Start", {2, 2, 50, 14});
    dialog->EndFrame();
    return true;
}

bool UseMesh(const fs::path& file, Dice& dice)
{
    // Frees the shared buffers first, so that the mesh is built from the damaged file and not from
    // an earlier load.
    renderer.ReleaseStaticBuffers();
    const auto object = CKLoader::LoadMesh(file.filename().string());
    if (object)
        for (const auto& part : object->Parts())
            part->effectName = "volume_cloud.fx";
    // A mesh that was refused arrives here as null, which UseObject turns into false.
    return UseObject(object, dice);
}

bool UseDescription(const fs::path& file, Dice& dice)
{
    renderer.ReleaseStaticBuffers();
    return UseObject(CKLoader::LoadObject(file.filename().string()), dice);
}

bool UseCloud(const fs::path& file, Dice& dice)
{
    auto puffs = std::make_unique<CKVolumeClouds>();
    const Status status = puffs->Load(file.filename().string(), 1.0f, 0.5f);
    // A failed load may leave some puffs behind, so they are sorted and used whatever the status
    // says.
    puffs->SortPuffs();
    auto cloud = std::make_unique<CKGameObject>("cloud");
    cloud->AddPart(std::move(puffs));
    // UseObject stands first so that it runs even when the load has failed; the other way round,
    // && would skip it.
    return UseObject(cloud, dice) && !Failed(status);
}

bool UseEffect(const fs::path& file, Dice& dice)
{
    // Setting the device again makes the manager load its effects anew, this file among them.
    renderer.effectManager.SetDevice(renderer.Device());
    if (!renderer.effectManager.GetEffect(file.filename().string()))
        return false;
    CKWindow window("picture", Vec2(64.0f), Vec2(0.0f), Vec2(64.0f));
    window.SetPosition(Vec2(0.0f));
    window.effectName = file.filename();
    RunFrames(dice, [&](float dt) { window.Update(dt); });
    return true;
}

bool UseLayout(const fs::path& file, Dice& dice)
{
    // The folder names the screen size.
    const CKFields size(file.parent_path().filename().string(), 'x');
    // The size comes from the folder's name, which the damage doesn't touch, so the dice below are
    // not asked for a number below zero.
    settings.screenWidth = size.Int(0);
    settings.screenHeight = size.Int(1);

    const auto screen = CKLoader::LoadInterface(file.filename().string());
    screen->Show(true);
    RunFrames(dice, [&](float dt) {
        // Braces fix the order in which the two throws are evaluated. With parentheses it would be
        // up to the compiler, and a seed might not repeat its case elsewhere.
        const glm::ivec2 point{dice.Below(settings.screenWidth), dice.Below(settings.screenHeight)};
        for (const auto kind : {MouseEvent::Kind::Move, MouseEvent::Kind::Down, MouseEvent::Kind::Up})
            MouseEvent{kind, point}.Post();
        screen->Update(dt);
    });
    return true;
}

bool UseFont(const fs::path& file, Dice& dice)
{
    const auto font =
        CKLoader::LoadFont(file.filename().string(), file.stem().string() + ".tga", "font.fx", 0);
    if (!font)
        return false;
    std::string everyByte(256, '\0');
    // Fills the string with all 256 byte values, so characters that the damaged font lacks are
    // looked up too.
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    // Starting half its width to the left centres the text on x = 0, even if the measured width is
    // nonsense.
    font->DrawString({-font->MeasureString(everyByte) / 2.0f, 0.0f}, everyByte);
    RunFrames(dice, [&](float dt) { font->Update(dt); });
    return true;
}

bool UseFlares(const fs::path&, Dice& dice)
{
    CKLensFlare flare;
    const Status status = flare.Init();
    RunFrames(dice, [&](float dt) {
        SunPosition{{dice.Below(settings.screenWidth), dice.Below(settings.screenHeight)}}.Post();
        flare.Update(dt);
    });
    return !Failed(status);
}

bool UseSky(const fs::path& file, Dice& dice)
{
    // Switched on so that the sky's lens flare is exercised along with it.
    settings.lens = true;
    CKSkyBox sky(NumberIn(file) - 1);
    const Status status = sky.Init();
    RunFrames(dice, [&](float dt) {
        sky.PlaceSkyObjects(renderer.eye);
        sky.Update(dt);
    });
    return !Failed(status);
}

// Every file is read, but only a few are played: building their ships takes far longer.
bool UseMission(const fs::path& file, Dice& dice)
{
    CKMissionFile orders;
    orders.LoadMissionFile(file.filename().string());
    // One file in ten is played. One round of RunFrames lasts 3.132 s, so 40 of them make about
    // 125 s of battle.
    if (dice.OneIn(10)) {
        settings.gamePlaying = true;
        CKMission mission(NumberIn(file) - 1);
        mission.Init();
        for (int i = 0; i < 40; ++i)
            RunFrames(dice, [&](float dt) { mission.Update(dt); });
        // The list is global, and would carry this mission's fighters over into the next case.
        fighterList.clear();
    }
    return !orders.fleets.empty();
}

// The counts are found, and forged, beneath the scrambling.
template <size_t PlainBytes>
std::string DamageScrambled(const std::string& intact, Dice& dice)
{
    // The first PlainBytes bytes are not scrambled: 8 in the archive, none in the records.
    // Damaging the scrambled bytes directly would merely turn into noise, whereas this way a
    // forged count reads as the number it was forged to be.
    std::string bytes = intact;
    Descramble(std::span(bytes).subspan(PlainBytes));
    bytes = DamageBinary(bytes, dice);
    // The damage may have cut the file to fewer than PlainBytes bytes, and a subspan starting
    // beyond the end is not allowed.
    Scramble(std::span(bytes).subspan(std::min(PlainBytes, bytes.size())));
    return bytes;
}

// A track's first second stands for the rest.
std::string Opening(const std::string& track)
{
    // A track shorter than this is returned whole, as substr stops at the end.
    return track.substr(0, 20'000);
}

std::string DamageMusic(const std::string& intact, Dice& dice)
{
    return DamageBinary(Opening(intact), dice);
}

constexpr size_t kArchiveHeader = 8;
using enum Format::Needs;

// Each row gives name, pattern, damage, use, needs and number of damaged files. The names become
// test names, so they must be unique and purely alphanumeric. DamageTest.cpp also picks formats by
// name for its battles, so a renamed one would silently drop out there.
constexpr std::array kFormats{
    Format{"Archive", "Korvel/korvel1.dat", DamageScrambled<kArchiveHeader>, UseArchive, Nothing, 800},
    Format{"Settings", "*.cfg", DamageText, UseSettings, Nothing, 500},
    Format{"Strings", "Korvel/*.str", DamageText, UseStrings, Display, 300},
    Format{"Actions", "Korvel/*.act", DamageText, UseActions, Nothing, 300},
    Format{"Records", "Korvel/records.dat", DamageScrambled<0>, UseRecords, Display, 400},
    Format{"Wave", "Korvel/Sounds/*.wav", DamageBinary, UseSound, Ears, 800},
    Format{"Mp3", "Korvel/Music/*.mp3", DamageMusic, UseMusic, Ears, 400},
    Format{"Tga", "Korvel/Textures/*.tga", DamageBinary, UseTexture, Display, 600},
    Format{"Png", "Korvel/Textures/*.png", DamageBinary, UseTexture, Display, 500},
    Format{"Jpeg", "Korvel/Textures/*.jpg", DamageBinary, UseTexture, Display, 600},
    Format{"Icon", "*.ico", DamageBinary, UseIcon, Nothing, 500},
    Format{"Typeface", "Korvel/Interface/Fonts/*.ttf", DamageBinary, UseTypeface, Nothing, 50},
    Format{"Mesh", "Korvel/Objects/*.a3d", DamageBinary, UseMesh, Display, 1000},
    Format{"Description", "Korvel/Objects/*.adf", DamageText, UseDescription, Display, 1500},
    Format{"Cloud", "Korvel/Clouds/*.txt", DamageText, UseCloud, Display, 500},
    Format{"Effect", "Korvel/Effects/*.fx", DamageText, UseEffect, Display, 300},
    Format{"Layout", "Korvel/Interface/*/*.int", DamageText, UseLayout, Display, 500},
    Format{"Font", "Korvel/Interface/Fonts/*.fnt", DamageText, UseFont, Display, 400},
    Format{"Flares", "Korvel/Interface/lensflare.int", DamageText, UseFlares, Display, 300},
    Format{"Sky", "Korvel/Skybox/*.txt", DamageText, UseSky, Display, 400},
    Format{"Mission", "Korvel/Missions/*.txt", DamageText, UseMission, Nothing, 500},
};

// Checked while compiling. The rows add up to 11150, so the counts can be lowered by 1150 in all
// before this fails.
static_assert(std::transform_reduce(kFormats.begin(), kFormats.end(), 0, std::plus(),
                                    [](const Format& format) { return format.damagedFiles; }) >= 10'000);

} // namespace

// The table has static storage, so callers may keep pointers to its rows, as the test parameters
// do.
std::span<const Format> AllFormats()
{
    return kFormats;
}

void AddArchiveAndRecords(const Sandbox& sandbox)
{
    bake::FileSet packed;
    // A few small folders are enough to fill an archive. Its names are relative to Korvel, and the
    // loose files stay where they are.
    for (const char* pattern : {"Korvel/Clouds/*", "Korvel/Skybox/*", "Korvel/Interface/640x480/*"})
        for (const fs::path& file : sandbox.Files(pattern))
            packed[file.lexically_relative("Korvel")] = sandbox.Read(file);
    sandbox.Write("Korvel/korvel1.dat", bake::MakeArchive(packed));

    CKLoader::LoadStrings();
    // Setting up the credits once leaves a records file for the Records format to find and damage.
    CKCredits().Init();
}

void ShrinkMusicAndPictures(const Sandbox& sandbox)
{
    for (const fs::path& track : sandbox.Files("Korvel/Music/*"))
        sandbox.Write(track, Opening(sandbox.Read(track)));
    const std::vector<fs::path> pictures = sandbox.Files("Korvel/Textures/*.tga");
    // Read before the loop below overwrites the pictures. There must be at least one .tga file,
    // since min needs a range that isn't empty.
    const std::string smallest = sandbox.Read(
        std::ranges::min(pictures, {}, [](const fs::path& file) { return fs::file_size(file); }));
    // Pictures of the other types get these .tga bytes too, under their old names.
    for (const fs::path& picture : sandbox.Files("Korvel/Textures/*"))
        sandbox.Write(picture, smallest);
}
