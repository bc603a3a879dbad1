/*
 * Registers the interface's recipes with the oven. Pictures, flare and badges add their own;
 * screens and menu fonts are then crossed with the sizes in kSizes, while the HUD fonts and the
 * dialog typeface are added once. A screen's batch builds a Layout, has the screen's describe
 * function fill it, and only then puts it into the oven.
 */
#include "tools/bake/Books.h"
#include "tools/bake/interface/Badges.h"
#include "tools/bake/interface/Pictures.h"
#include "tools/bake/interface/Screens.h"
#include "tools/bake/interface/Theme.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr std::array kSizes{ScreenSize{1024, 768}, ScreenSize{800, 600}, ScreenSize{640, 480}};

struct Screen {
    std::string_view name;
    void (*describe)(Layout&);
    bool scaled = true;
};

constexpr std::array kScreens{
    Screen{"game", DescribeHud, false},   Screen{"main", DescribeMainMenu},
    Screen{"select", DescribeDifficulty}, Screen{"load", DescribeMissionList},
    Screen{"options", DescribeOptions},   Screen{"authors", DescribeAuthors},
    Screen{"credits", DescribeRecords},   Screen{"loading", DescribeBriefing},
    Screen{"sure", DescribePause},        Screen{"fade", DescribeFade},
    Screen{"splash", DescribeSplash},
};

void AddScreen(Oven& oven, const Screen& screen, const ScreenSize& size)
{
    // The screen and size are copied into the batch, but the oven is held by reference and must
    // outlive it.
    oven.AddBatch(fmt::format("{}.int at {}x{}", screen.name, size.width, size.height),
                  [&oven, screen, size] {
                      Layout layout(screen.name, size, screen.scaled ? size.Scale() : 1.0f);
                      screen.describe(layout);
                      layout.Put(oven);
                  });
}

void AddFont(Oven& oven, const FontStyle* style, float scale)
{
    oven.AddBatch(FontName(*style, scale), [&oven, style, scale] { BakeFont(oven, *style, scale); });
}

} // namespace

void AddInterfaceRecipes(Oven& oven)
{
    AddPictureRecipes(oven);
    AddFlareRecipes(oven);
    AddBadgeRecipes(oven);
    for (const ScreenSize& size : kSizes) {
        // Eleven screens at three sizes make 33 batches.
        for (const Screen& screen : kScreens)
            AddScreen(oven, screen, size);
        for (const FontStyle* style : kMenuFonts)
            AddFont(oven, style, size.Scale());
    }
    // Scale 1 matches the unscaled "game" layout, so one set serves all three sizes.
    for (const FontStyle* style : kHudFonts)
        AddFont(oven, style, 1.0f);
    oven.Add("Interface/Fonts/dialog.ttf", [] { return TypefaceFile(Weight::Regular); });
}

} // namespace bake
