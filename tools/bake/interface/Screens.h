#pragma once

#include "tools/bake/interface/Layout.h"

// One description for each screen, named after what the player sees.
namespace bake {

void DescribeMainMenu(Layout& layout);
void DescribeDifficulty(Layout& layout);
void DescribeMissionList(Layout& layout);
void DescribeOptions(Layout& layout);
void DescribeAuthors(Layout& layout);
void DescribeRecords(Layout& layout);
void DescribeBriefing(Layout& layout);
void DescribePause(Layout& layout);
void DescribeFade(Layout& layout);
void DescribeSplash(Layout& layout);

// The game places the HUD's elements by the same pixel offsets on every screen, so its layout has scale 1.
void DescribeHud(Layout& layout);

} // namespace bake
