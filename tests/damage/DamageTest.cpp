// Whatever a file holds, the game neither crashes nor hangs. Each case is announced before it begins, so the
// last line of a failed run names the seed and the file.

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "screens/KCampaign.h"
#include "screens/KScreenNames.h"
#include "tests/damage/Formats.h"
#include "tests/rig/Autopilot.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Display.h"
#include "tests/support/Ears.h"
#include "tests/support/Hands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Nothing that the game loads needs this much in one piece, so whatever asks for it has believed a forged
// count.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=128";
}
#endif

namespace {

namespace fs = std::filesystem;

void Announce(uint32_t seed, std::string_view what)
{
    fmt::print("seed {}: {}\n", seed, what);
    std::fflush(stdout);
}

std::string NameOf(const testing::TestParamInfo<const Format*>& info)
{
    return info.param->name;
}

template <typename Predicate>
std::vector<const Format*> FormatsWhere(Predicate holds)
{
    std::vector<const Format*> formats;
    for (const Format& format : AllFormats())
        if (holds(std::string_view(format.name)))
            formats.push_back(&format);
    return formats;
}

using DamagedFile = testing::TestWithParam<const Format*>;

TEST_P(DamagedFile, IsRefusedOrCanBeUsed)
{
    const Format& format = *GetParam();
    Playthrough game; // never started: it brings the content and the first settings
    const Sandbox& sandbox = game.sandbox;
    AddArchiveAndRecords(sandbox);
    settings.bloom = false; // it holds on to its effect, and effects are loaded anew here
    std::optional<Display> display;
    std::optional<Ears> ears;
    if (format.needs == Format::Needs::Display)
        display.emplace(640, 480);
    if (format.needs == Format::Needs::Ears)
        ears.emplace();

    // The largest pictures would take most of the time, and are built like the others.
    constexpr uintmax_t kLargestPicture = 300'000;
    std::vector<fs::path> files = sandbox.Files(format.pattern);
    std::erase_if(files, [](const fs::path& file) {
        return file.parent_path() == "Korvel/Textures" && fs::file_size(file) > kLargestPicture;
    });
    ASSERT_FALSE(files.empty());

    const auto isTaken = [&](const fs::path& file, Dice& dice) {
        game.log.Clear();
        commandManager.Clear();
        return format.use(file, dice) && game.log.Complaints().empty();
    };
    Dice first(0);
    ASSERT_TRUE(isTaken(files.front(), first)) << "intact " << files.front();

    int refused = 0;
    for (int number = 0; number < format.damagedFiles; ++number) {
        const uint32_t seed = SeedOf(number);
        SeedRandom(seed);
        Dice dice(seed);
        const fs::path& file = dice.Pick(files);
        Announce(seed, file.string());

        const std::string intact = sandbox.Read(file);
        sandbox.Write(file, format.damage(intact, dice));
        refused += !isTaken(file, dice);
        sandbox.Write(file, intact);
    }
    fmt::print("{} of {} refused\n", refused, format.damagedFiles);
    // The dialog falls back on ImGui's letters without a word.
    EXPECT_TRUE(refused > 0 || files.front().extension() == ".ttf") << "the damage never reached the loader";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile,
                         testing::ValuesIn(FormatsWhere([](std::string_view) { return true; })), NameOf);

// What loads may still be nonsense to the ship, weapon or screen that is made of it.
using DamagedGame = DamagedFile;

TEST_P(DamagedGame, ShowsEveryScreenAndFightsABattle)
{
    constexpr int kGames = 2;
    const Format& format = *GetParam();
    for (int number = 0; number < kGames; ++number) {
        const uint32_t seed = SeedOf(number);
        Announce(seed, format.pattern);
        Dice dice(seed);
        Playthrough play(seed);
        AddArchiveAndRecords(play.sandbox);
        ShrinkMusicAndPictures(play.sandbox);
        const std::vector<fs::path> files = play.sandbox.Files(format.pattern);
        for (const fs::path& file : files)
            if (files.size() < 20 || dice.OneIn(2))
                play.sandbox.Write(file, format.damage(play.sandbox.Read(file), dice));

        // Led by the bus, since the buttons may be gone.
        const auto show = [&](std::string_view screen) {
            ChangeInterface{screen, {0, 0}}.Post();
            play.WaitForScreen(screen);
            play.Picture();
        };
        play.step = 0.1f;
        play.Restart();
        play.WaitForScreen(kMainMenuScreen);
        for (const auto screen : {kOptionsScreen, kMissionListScreen, kRecordsScreen, kAuthorsScreen})
            show(screen);
        settings.missionIndex = dice.Between(0, kMissionCount - 1);
        show(kBriefingScreen);
        play.Run(0.5f);
        hands::Click();
        play.WaitForScreen(kHudScreen);

        const Autopilot pilot(play);
        for (int picture = 0; picture < 4; ++picture) {
            play.Run(10.0f);
            play.Picture();
        }
        BigMessage{BigMessage::Kind::Defeat}.Post();
        EXPECT_TRUE(play.RunUntil([&] { return play.Screen() != kHudScreen; }, 20.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedGame, testing::ValuesIn(FormatsWhere([](std::string_view name) {
                             return testing::Value(name, testing::AnyOf("Settings", "Strings", "Records",
                                                                        "Mesh", "Description", "Effect",
                                                                        "Layout", "Font", "Sky", "Mission"));
                         })),
                         NameOf);

} // namespace
