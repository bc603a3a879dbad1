#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The colours that more than one book paints with, as 0xRRGGBB. A ship's lamps, flames and contrail come from
// different books, and so do a bonus, its sign on the HUD and the bubble that it raises.
namespace bake::palette {

// The player's lights are cool,
constexpr uint32_t kAzure = 0x1C78FF;
constexpr uint32_t kTeal = 0x14E6C8;
// the enemy's are hot,
constexpr uint32_t kGold = 0xFFA81C;
constexpr uint32_t kAmber = 0xFF7814;
constexpr uint32_t kEmber = 0xFF3A0C;
constexpr uint32_t kCrimson = 0xFF1428;
constexpr uint32_t kMagenta = 0xFF1890;
// and one contrail has to serve both.
constexpr uint32_t kViolet = 0x8440FF;

// What a bonus does.
constexpr uint32_t kMends = 0x38F070;
constexpr uint32_t kArms = 0xFFD040;
constexpr uint32_t kHarms = 0xFF2018;
constexpr uint32_t kShield = 0x6C94FF;
constexpr uint32_t kLaserField = 0x20E8D8;
constexpr uint32_t kRocketField = 0x28A4FF;
constexpr uint32_t kTotalField = 0x90D4FF;
// These two lean the way that the game tints the picture while they last.
constexpr uint32_t kSlowTime = 0xA078FF;
constexpr uint32_t kFastTime = 0xF070E8;

struct Bonus {
    std::string_view name; // of its model, after "bonus_"
    uint32_t color;
};

inline constexpr std::array kBonuses{
    Bonus{"lifeup", kMends},      Bonus{"repair", kMends},       Bonus{"lifedown", kHarms},
    Bonus{"timedown", kSlowTime}, Bonus{"timeup", kFastTime},    Bonus{"forceup", kShield},
    Bonus{"field", kLaserField},  Bonus{"field2", kRocketField}, Bonus{"field3", kTotalField},
    Bonus{"laser1", kArms},       Bonus{"laser2", kArms},        Bonus{"rate", kArms},
    Bonus{"rocket1", kArms},      Bonus{"rocket2", kArms},       Bonus{"targeting", kArms},
};

} // namespace bake::palette
