/*
 * Turns combat records into bus messages and back. Each `Post` picks a channel, a lifetime and the
 * order of the fields; the matching `Read` finds them by position alone, so the two must change
 * together. A missing number reads as 0. Where a channel carries several commands, `Read` returns
 * nothing for those that are not its own, and the reader must pass them by.
 */
#include "Korvel/messages/KCombatMessages.h"

namespace {

// In the order of `RadarBlip::Kind`, since names and kinds are converted both ways by position.
constexpr std::array<std::string_view, 4> kBlips{"fighter", "destroyer", "flagship", "bonus"};

// A reflected shot's index is not sent: it reads back as -1 for a bolt and 0 for the others, so
// tags to be compared should be built with those values.
std::string TagText(const ShotTag& tag)
{
    if (tag.kind == ShotTag::Kind::Own)
        return CKCommaList::Of(tag.index);
    return tag.kind == ShotTag::Kind::ReflectedBolt ? "-1" : "-0";
}

ShotTag ReadTag(std::string_view text, const CKNumbers& fields)
{
    if (text == "-1")
        return {-1, ShotTag::Kind::ReflectedBolt};
    // "-0" must be compared as text, because as a number it equals the player's slot 0.
    return {fields.Int(0), text == "-0" ? ShotTag::Kind::ReflectedBeamOrRocket : ShotTag::Kind::Own};
}

// How far along its line a shot reaches for each unit of its length.
Vec3 Reach(const Vec3& direction)
{
    // The fourth component 1 shortens the result: (0, 0, 1) has length 1.41 with it and comes out
    // as (0, 0, 0.71). A zero direction gives zero, not a division by zero.
    return Vec3(Normalize(Vec4(direction, 1.0f)));
}

} // namespace

void PlayerShot::Post() const
{
    // A reflected shot is moved by the ship that fired it, when other ships have already had their turn.
    const int ttl = tag.kind == ShotTag::Kind::Own ? 0 : 1;
    // Three numbers each for origin and direction, then damage, length and weapon: nine fields, as
    // many as `CKNumbers` stores. A tenth would read as 0.
    commandManager.Post("lasers", CKCommaList::Of(origin, direction, damage, length, weaponId), TagText(tag),
                        ttl);
}

std::optional<PlayerShot> PlayerShot::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.CommandFields();
    // The record points back at its message so that `Take` marks it for all readers. It must not
    // be used after the bus has dropped that message.
    return PlayerShot{fields.Vector(0), fields.Vector(3), fields.Float(6),
                      fields.Float(7),  fields.Int(8),    ReadTag(message.argument, message.ArgumentFields()),
                      &message};
}

PlayerShot PlayerShot::Flown(const Vec3& from, const Vec3& to, const Vec3& direction, float damage,
                             float length, int weaponId, ShotTag tag)
{
    const float reachPerLength = Length(Reach(direction));
    const float flown = Length(to - from);
    // Converts the distance flown into length units, as `End` will shrink it again. Flying 7.07
    // along a unit direction adds 10, so a shot of length 20 is posted with 30 and ends 21.2 from
    // `from`, 14.1 beyond `to`.
    const float extra = reachPerLength > 0.0f ? flown / reachPerLength : 0.0f;
    return {from, direction, damage, length + extra, weaponId, tag};
}

Vec3 PlayerShot::End() const
{
    return origin + Reach(direction) * length;
}

bool PlayerShot::StrikesOnce() const
{
    switch (tag.kind) {
    case ShotTag::Kind::Own: return weaponId != kBeamWeapon;
    case ShotTag::Kind::ReflectedBolt: return true;
    case ShotTag::Kind::ReflectedBeamOrRocket: return false;
    }
    return false;
}

void ShotHit::Post() const
{
    // A hit without a point sends an empty argument, which keeps it apart from a hit at the
    // origin.
    commandManager.Post(Channel(weaponId), TagText(tag), point ? CKCommaList::Of(*point) : std::string(), 1);
}

std::optional<ShotHit> ShotHit::Read(const CKMessage& message)
{
    ShotHit hit{0, ReadTag(message.command, message.CommandFields()), std::nullopt};
    if (!message.argument.empty())
        hit.point = message.ArgumentFields().Vector(0);
    return hit;
}

void EnemyShot::Post() const
{
    // The forms have nine, eight and seven fields. `Read` knows a projectile by the argument "1"
    // and tells the two blasts apart by whether there are more than seven fields, so adding a
    // field to either blast would break that.
    std::string line = form == Form::Projectile ? CKCommaList::Of(from, to, damage, id, kind)
                       : form == Form::Blast    ? CKCommaList::Of(from, to, damage, id)
                                                : CKCommaList::Of(from, to, damage);
    commandManager.Post("enemy_lasers", std::move(line), CKCommaList::Of(form == Form::Projectile), 1);
}

std::optional<EnemyShot> EnemyShot::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.CommandFields();
    const Form form = message.argument == "1" ? Form::Projectile
                      : fields.Count() > 7    ? Form::Blast
                                              : Form::BlastWithoutId;
    return EnemyShot{fields.Vector(0),
                     fields.Vector(3),
                     fields.Float(6),
                     fields.Int(7),
                     static_cast<EnemyShotKind>(fields.Int(8)),
                     form};
}

void EnemyShot::PostDeathBlow()
{
    // Read back as a projectile from (-20, 0, 0) to the origin with damage 0.1, id 0 and kind
    // `Beam`.
    commandManager.Post("enemy_lasers", "-20,0,0,0,0,0,0.1,0,0", "1", 1);
}

void EnemyShotReply::Post() const
{
    commandManager.Post(Channel(answer, kind), CKCommaList::Of(id), CKCommaList::Of(point), 0);
}

std::optional<EnemyShotReply> EnemyShotReply::Read(const CKMessage& message)
{
    return EnemyShotReply{{}, {}, message.CommandFields().Int(0), message.ArgumentFields().Vector(0)};
}

std::string EnemyShotReply::Channel(Answer answer, EnemyShotKind kind)
{
    // The kind is appended as its number, so stopping a bolt goes to "cease_fire1" and turning
    // back a rocket to "reverse_fire2".
    return (answer == Answer::Cease ? "cease_fire" : "reverse_fire") + CKCommaList::Of(kind);
}

void LaserAimRay::Post() const
{
    commandManager.Post("fighter_target", CKCommaList::Of(origin, range), {}, 0);
}

std::optional<LaserAimRay> LaserAimRay::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.CommandFields();
    return LaserAimRay{fields.Vector(0), fields.Float(3)};
}

void RocketAimRay::Post() const
{
    commandManager.Post("fighter_target2", CKCommaList::Of(origin, direction, range), {}, 0);
}

std::optional<RocketAimRay> RocketAimRay::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.CommandFields();
    return RocketAimRay{fields.Vector(0), fields.Vector(3), fields.Float(6)};
}

void RocketLock::Post() const
{
    if (ship == ObjectId::None)
        commandManager.Post("rockets", "clear_target", {}, 0);
    else
        commandManager.Post("rockets", "target", CKCommaList::Of(ship), 0);
}

std::optional<RocketLock> RocketLock::Read(const CKMessage& message)
{
    if (message.command == "clear_target")
        return RocketLock{ObjectId::None};
    if (message.command != "target")
        return std::nullopt;
    return RocketLock{ObjectId{message.ArgumentFields().Int(0)}};
}

void WeaponHeat::Post() const
{
    commandManager.Post("target", "heat", CKCommaList::Of(heat), 0);
}

std::optional<WeaponHeat> WeaponHeat::Read(const CKMessage& message)
{
    // `kLasersNamed` uses this channel too.
    if (message.command != "heat")
        return std::nullopt;
    return WeaponHeat{message.ArgumentFields().Float(0)};
}

void WeaponQuery::Post() const
{
    commandManager.Post("weapon_system", CKCommaList::Of(weapon), {}, 0);
}

std::optional<WeaponQuery> WeaponQuery::Read(const CKMessage& message)
{
    return WeaponQuery{message.CommandFields().Int(0)};
}

void RadarBlip::Post() const
{
    commandManager.Post("space_map", NameOf(kBlips, kind), CKCommaList::Of(position), 1);
}

std::optional<RadarBlip> RadarBlip::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kBlips, message.command);
    // A name outside the table is no blip, rather than one of the first kind.
    if (!kind)
        return std::nullopt;
    return RadarBlip{*kind, message.ArgumentFields().Vector(0)};
}
