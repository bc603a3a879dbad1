/*
 * Turns the HUD's records into text messages on one shared channel and back. A `Post` writes its
 * values under a command word, and the matching `Read` checks that word first, so a walk over the
 * mixed channel passes by messages of other formats. The field positions are agreed only between
 * the two methods of a pair, so they must change together. A kind travels either as the command
 * word, through the tables below, or as a number in the argument.
 */
#include "Korvel/messages/KHudMessages.h"

namespace {

// Indexed by `TargetBox::Kind`, so the order must follow the enumerators: 0 is "target_fighter3",
// 1 is "target_fighter". `NameOf` does not check the index.
constexpr std::array<std::string_view, 3> kTargetBoxes{"target_fighter3", "target_fighter",
                                                       "target_fighter2"};
// Shares "target_fighter2" with the table above, which lets a bonus's target box arrive as a
// rocket marker under aim.
constexpr std::array<std::string_view, 2> kRocketMarkers{"target_fighter4", "target_fighter2"};
constexpr std::array<std::string_view, 4> kIndicators{"f_i", "d_i", "fl_i", "b_i"};
constexpr std::array<std::string_view, 6> kGauges{"field0",          "field1", "field2",
                                                  "permanent_field", "timeup", "timedown"};
constexpr std::array<std::string_view, 3> kUpgradeLights{"laser_rate", "rocket_rate", "targeting"};

// Drops `index` leading fields, then cuts at the next comma: index 1 of "a,b,c" drops "a," and
// gives "b". With too few commas the result is empty. It is a view into `text`, which must outlive
// it.
std::string_view TextField(std::string_view text, int index)
{
    for (int i = 0; i < index; ++i) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return {};
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

} // namespace

void Score::Post() const
{
    commandManager.Post(kHudChannel, "score", CKCommaList::Of(points), 1);
}

std::optional<Score> Score::Read(const CKMessage& message)
{
    if (message.command != "score")
        return std::nullopt;
    return Score{message.ArgumentFields().Int(0)};
}

void HullDamage::Post() const
{
    // A shot's 5 goes out as "5.000000" and a fixed 5 as "5"; the decimal point is all that `Read`
    // has to tell them apart.
    commandManager.Post(kHudChannel, "enemy_hit",
                        fromShot ? CKCommaList::Of(damage) : CKCommaList::Of(Truncate(damage)), 1);
}

std::optional<HullDamage> HullDamage::Read(const CKMessage& message)
{
    if (message.command != "enemy_hit")
        return std::nullopt;
    return HullDamage{message.ArgumentFields().Float(0), message.argument.find('.') != std::string::npos};
}

void PlanetDamage::Post() const
{
    commandManager.Post(kHudChannel, "planet_hit", CKCommaList::Of(damage), 1);
}

std::optional<PlanetDamage> PlanetDamage::Read(const CKMessage& message)
{
    if (message.command != "planet_hit")
        return std::nullopt;
    return PlanetDamage{message.ArgumentFields().Int(0)};
}

void BigMessage::Post() const
{
    commandManager.Post(kHudChannel, "message", CKCommaList::Of(kind), 1);
}

std::optional<BigMessage> BigMessage::Read(const CKMessage& message)
{
    if (message.command != "message")
        return std::nullopt;
    // The cast keeps a number past the last enumerator as it is, so code that switches on the kind
    // must cope with unknown ones.
    return BigMessage{static_cast<Kind>(message.ArgumentFields().Int(0))};
}

void SmallMessage::Post() const
{
    commandManager.Post(kHudChannel, "small_message", CKCommaList::Of(kind), 1);
}

std::optional<SmallMessage> SmallMessage::Read(const CKMessage& message)
{
    if (message.command != "small_message")
        return std::nullopt;
    return SmallMessage{static_cast<Kind>(message.ArgumentFields().Int(0))};
}

void TargetBox::Post() const
{
    // The name is field 4, between the two points and the percentages. It must hold no comma, or
    // the fields behind it would shift.
    commandManager.Post(kHudChannel, NameOf(kTargetBoxes, kind),
                        CKCommaList::Of(lead, centre, name, hullPercent, shieldPercent, full), 1);
}

std::optional<TargetBox> TargetBox::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kTargetBoxes, message.command);
    // Left to `RocketMarker::Read`; otherwise one message would count as both records.
    if (!kind || kind == Kind::UnderRocketAim)
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return TargetBox{*kind,         fields.Point(0), fields.Point(2),   TextField(message.argument, 4),
                     fields.Int(5), fields.Int(6),   fields.Int(7) == 1};
}

void RocketMarker::Post() const
{
    commandManager.Post(kHudChannel, NameOf(kRocketMarkers, kind), CKCommaList::Of(lead, centre), 1);
}

std::optional<RocketMarker> RocketMarker::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kRocketMarkers, message.command);
    if (!kind)
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    // Also fits a message that a `TargetBox` posted: both formats begin with lead and centre in
    // fields 0 to 3, and the rest is ignored here.
    return RocketMarker{*kind, fields.Point(0), fields.Point(2)};
}

void LockCandidate::Post() const
{
    commandManager.Post(kHudChannel, "target_info", CKCommaList::Of(ship), 1);
}

std::optional<LockCandidate> LockCandidate::Read(const CKMessage& message)
{
    if (message.command != "target_info")
        return std::nullopt;
    return LockCandidate{ObjectId{message.ArgumentFields().Int(0)}};
}

void EdgeIndicator::Post() const
{
    // A bonus sends three numbers, the others four. `Read` asks for the fourth in both cases and
    // relies on a missing one giving 0.
    commandManager.Post(
        kHudChannel, NameOf(kIndicators, kind),
        kind == Kind::Bonus ? CKCommaList::Of(point, inFront) : CKCommaList::Of(point, inFront, blinks), 1);
}

std::optional<EdgeIndicator> EdgeIndicator::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kIndicators, message.command);
    if (!kind)
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return EdgeIndicator{*kind, fields.Point(0), fields.Int(2) != 0, fields.Int(3) != 0};
}

void Gauge::Post() const
{
    commandManager.Post(kHudChannel, NameOf(kGauges, kind), CKCommaList::Of(fraction), 1);
}

std::optional<Gauge> Gauge::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kGauges, message.command);
    if (!kind)
        return std::nullopt;
    return Gauge{*kind, message.ArgumentFields().Float(0)};
}

void AimPoint::Post() const
{
    commandManager.Post(kHudChannel, "target_pos", CKCommaList::Of(point), 1);
}

std::optional<AimPoint> AimPoint::Read(const CKMessage& message)
{
    if (message.command != "target_pos")
        return std::nullopt;
    return AimPoint{message.ArgumentFields().Point(0)};
}

void UpgradeLight::Post() const
{
    commandManager.Post(kHudChannel, NameOf(kUpgradeLights, kind), on ? "on" : "off", 1);
}

std::optional<UpgradeLight> UpgradeLight::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kUpgradeLights, message.command);
    if (!kind)
        return std::nullopt;
    // Any argument other than exactly "on" reads as off.
    return UpgradeLight{*kind, message.argument == "on"};
}

void IndicatorBars::Post() const
{
    commandManager.Post(kHudChannel, "indicators", CKCommaList::Of(first, second), 1);
}

std::optional<IndicatorBars> IndicatorBars::Read(const CKMessage& message)
{
    if (message.command != "indicators")
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return IndicatorBars{fields.Int(0), fields.Int(1)};
}
