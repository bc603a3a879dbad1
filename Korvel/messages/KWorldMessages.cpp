/*
 * Carries what happens in the game world, such as explosions, sounds, kills and bonuses, as text
 * messages and back. `Post` fills in a stand-by text where an optional vector is not set, so the
 * fields behind it keep their places, and `Read` then returns that default as if it had been
 * given. Explosions, kill reports and bonus chances have lifetime 0, the rest 1.
 */
#include "Korvel/messages/KWorldMessages.h"

#include <algorithm>
#include <array>

namespace {

// These tables are indexed by the `Kind` of their records, so their order must match the
// enumerators.
constexpr std::array<std::string_view, 2> kKills{"number", "flagship"};
constexpr std::array<std::string_view, 5> kBonusEffects{"repair", "lifeup", "lifedown", "forceup", "field"};
constexpr std::array<std::string_view, 6> kUpgrades{"laser1",  "laser2", "rocket1",
                                                    "rocket2", "rate",   "targeting"};

} // namespace

void SmallExplosion::Post() const
{
    // Both parts are comma lists already and go into the outer list as text, which makes one flat
    // list. If an object is set, the position is not sent.
    const std::string place = object ? CKCommaList::Of(*object) : CKCommaList::Of(position);
    const std::string way = motion ? CKCommaList::Of(*motion) : "0,0,0";
    commandManager.Post("f_exp", object ? "object" : "pos", CKCommaList::Of(pool, place, way, on, withSound),
                        0);
}

std::optional<SmallExplosion> SmallExplosion::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.ArgumentFields();
    // The position takes fields 1 to 3 and the motion 4 to 6, which leaves 7 and 8 for the flags.
    if (message.command == "pos")
        return SmallExplosion{fields.Int(0), fields.Vector(1),   fields.Vector(4),
                              std::nullopt,  fields.Int(7) != 0, fields.Int(8) != 0};
    // One id stands in place of three coordinates, so everything behind it is two fields earlier
    // than in the "pos" form. The position is only a filler here.
    if (message.command == "object")
        return SmallExplosion{fields.Int(0),           Vec3(0.0f),         fields.Vector(2),
                              ObjectId{fields.Int(1)}, fields.Int(5) != 0, fields.Int(6) != 0};
    return std::nullopt;
}

void BigExplosion::Post() const
{
    const std::string way = direction ? CKCommaList::Of(*direction) : "0,0,1";
    // The mark is an eighth field that is there or not. `Read` counts fields and does not look at
    // the value, so a ",0" at the end would mark the planet too.
    commandManager.Post("d_exp", "pos", CKCommaList::Of(pool, position, way) + (marksPlanet ? ",1" : ""), 0);
}

std::optional<BigExplosion> BigExplosion::Read(const CKMessage& message)
{
    if (message.command != "pos")
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return BigExplosion{fields.Int(0), fields.Vector(1), fields.Vector(4), fields.Count() > 7};
}

void SoundEvent::Post() const
{
    // A sound without a position is sent as "0,0,0", and after `Read` it can't be told from one at
    // the origin.
    commandManager.Post("sound_casher", std::string(event), position ? CKCommaList::Of(*position) : "0,0,0",
                        1);
}

std::optional<SoundEvent> SoundEvent::Read(const CKMessage& message)
{
    return SoundEvent{message.command, message.ArgumentFields().Vector(0)};
}

void SunPosition::Post() const
{
    commandManager.Post("lensflare", "position", CKCommaList::Of(point), 1);
}

std::optional<SunPosition> SunPosition::Read(const CKMessage& message)
{
    // `SunRay` uses the same channel, so the command alone keeps the two apart.
    if (message.command != "position")
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return SunPosition{{fields.Int(0), fields.Int(1)}};
}

void SunRay::Post() const
{
    commandManager.Post("lensflare", "check", CKCommaList::Of(origin, direction, length), 1);
}

std::optional<SunRay> SunRay::Read(const CKMessage& message)
{
    if (message.command != "check")
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    // Origin in fields 0 to 2, direction in 3 to 5, length in 6.
    return SunRay{fields.Vector(0), fields.Vector(3), fields.Float(6)};
}

void KillReport::Post() const
{
    commandManager.Post("mission", NameOf(kKills, kind), CKCommaList::Of(fleet), 0);
}

std::optional<KillReport> KillReport::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kKills, message.command);
    if (!kind)
        return std::nullopt;
    return KillReport{*kind, message.ArgumentFields().Int(0)};
}

void BonusChance::Post() const
{
    commandManager.Post("bonus", "new", CKCommaList::Of(position), 0);
}

std::optional<BonusChance> BonusChance::Read(const CKMessage& message)
{
    if (message.command != "new")
        return std::nullopt;
    return BonusChance{message.ArgumentFields().Vector(0)};
}

void BonusEffect::Post() const
{
    // Only a field effect has a number to send; the others go out with an empty argument, which
    // `Read` does not look at.
    commandManager.Post("bonus_active", NameOf(kBonusEffects, kind),
                        kind == Kind::Field ? CKCommaList::Of(field) : std::string(), 1);
}

std::optional<BonusEffect> BonusEffect::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kBonusEffects, message.command);
    if (!kind)
        return std::nullopt;
    if (*kind != Kind::Field)
        return BonusEffect{*kind};
    // Only the three fields there are; anything else names none of them.
    constexpr std::array<std::string_view, 3> kFields{"0", "1", "2"};
    // Compares text, not numbers, so an empty argument, "3" or "01" gives no record instead of a
    // wrong field. The place in the array is the field's number: "2" is found at 2.
    const auto field = std::ranges::find(kFields, message.argument);
    if (field == kFields.end())
        return std::nullopt;
    return BonusEffect{*kind, static_cast<int>(field - kFields.begin())};
}

void WeaponUpgrade::Post() const
{
    // An empty argument means that no level was given. That differs from level 0, which is sent as
    // "0" and comes back as a set level.
    commandManager.Post("weapon_upgrade", NameOf(kUpgrades, kind),
                        level ? CKCommaList::Of(*level) : std::string(), 1);
}

std::optional<WeaponUpgrade> WeaponUpgrade::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kUpgrades, message.command);
    if (!kind)
        return std::nullopt;
    return WeaponUpgrade{*kind, message.argument.empty() ? std::nullopt
                                                         : std::optional(message.ArgumentFields().Int(0))};
}
