/*
 * Shows the state of guns and rockets, the upgrade lights and the icon of the last bonus around
 * the aim point. Take stores what the messages report, except for the lights, which it switches
 * directly; Update then sets visibility and places from the stored state. Both mounts run the same
 * code and differ in the Family they refer to.
 */
#include "screens/hud/KHudWeapons.h"

#include <algorithm>

namespace {

constexpr int kLines = 2;
constexpr int kPips = 5;
constexpr float kPipSpacing = 9.0f;

constexpr std::array<Vec2, 3> kLightOffsets{{{-204, -53}, {203, -55}, {201, 56}}};
constexpr Vec2 kIconOffset{-117, -115};
constexpr float kIconTime = 3.0f;

} // namespace

struct CKHudWeapons::Family {
    std::string_view symbols;
    std::string_view litPips;
    std::string_view emptyPips;
    Vec2 symbolOffset;
    Vec2 firstPipOffset;
    // By line: the highest level it can reach. It may not exceed kPips, or the levels above that
    // would have no pip.
    std::array<int, kLines> topLevels;
};

const CKHudWeapons::Family CKHudWeapons::kLasers{"laser",   "l_upgr_",  "l_upgr_z",
                                                 {-210, 3}, {-208, 18}, {5, 5}};
const CKHudWeapons::Family CKHudWeapons::kRockets{"rocket", "r_upgr_", "r_upgr_z",
                                                  {210, 1}, {208, 16}, {5, 2}};

CKHudWeapons::Mount::Mount(const CKInterface& screen, const Family& family)
    : family(family), symbols(ElementRow(screen, family.symbols, kLines)),
      litPips(ElementRow(screen, family.litPips, kPips)),
      emptyPips(ElementRow(screen, family.emptyPips, kPips))
{
}

void CKHudWeapons::Mount::Upgrade(int newLine, std::optional<int> newLevel)
{
    // An empty line equals no number, so the first upgrade also gives level 1.
    const int nextStep = line == newLine ? level + 1 : 1;
    line = newLine;
    // A given level wins over the step, and both are kept within the line's range: the second
    // rocket line stays at 2 after a further step.
    level = std::clamp(newLevel.value_or(nextStep), 0, family.topLevels[newLine]);
}

void CKHudWeapons::Mount::Update(Vec2 aim) const
{
    for (int i = 0; i < kLines; ++i) {
        symbols[i].SetVisible(line == i);
        symbols[i].Centre(aim + Scaled(family.symbolOffset));
    }

    const int topLevel = line ? family.topLevels[*line] : 0;
    Vec2 place = glm::trunc(aim + Scaled(family.firstPipOffset));
    for (int i = 0; i < kPips; ++i) {
        litPips[i].SetVisible(i < level);
        // The second rocket line at level 1 has pip 0 lit, pip 1 empty and pips 2 to 4 hidden.
        emptyPips[i].SetVisible(i >= level && i < topLevel);
        (i < level ? litPips : emptyPips)[i].Centre(place);
        place += Scaled({kPipSpacing, 0.0f});
    }
}

CKHudWeapons::CKHudWeapons(const CKInterface& screen)
    : lasers(screen, kLasers),
      rockets(screen, kRockets), lights{{{screen, "rate"}, {screen, "rate2"}, {screen, "targeting"}}},
      icons{{{screen, "repair"}, {screen, "lifeup"}, {screen, "lifedown"}, {screen, "forceup"}}}
{
}

void CKHudWeapons::Take(const WeaponUpgrade& upgrade)
{
    switch (upgrade.kind) {
    case WeaponUpgrade::Kind::Laser1: lasers.Upgrade(0, upgrade.level); break;
    case WeaponUpgrade::Kind::Laser2: lasers.Upgrade(1, upgrade.level); break;
    case WeaponUpgrade::Kind::Rocket1: rockets.Upgrade(0, upgrade.level); break;
    case WeaponUpgrade::Kind::Rocket2: rockets.Upgrade(1, upgrade.level); break;
    case WeaponUpgrade::Kind::Rate:
    case WeaponUpgrade::Kind::Targeting: break; // the weapon system says which light that means
    }
}

void CKHudWeapons::Take(const UpgradeLight& light) const
{
    // The kind is the index, in the order of the constructor's list and of kLightOffsets.
    lights[static_cast<size_t>(light.kind)].SetVisible(light.on);
}

void CKHudWeapons::Take(const BonusEffect& bonus)
{
    if (bonus.kind == BonusEffect::Kind::Field) // has a ring instead
        return;
    // A new bonus replaces the icon still showing and starts the time afresh.
    icon = static_cast<size_t>(bonus.kind);
    iconTimeLeft = kIconTime;
}

void CKHudWeapons::Update(Vec2 aim, float dt)
{
    lasers.Update(aim);
    rockets.Update(aim);
    for (size_t i = 0; i < lights.size(); ++i)
        lights[i].Centre(aim + Scaled(kLightOffsets[i]));

    iconTimeLeft -= dt;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i].SetVisible(i == icon && iconTimeLeft > 0.0f);
        icons[i].Centre(aim + Scaled(kIconOffset));
    }
}
