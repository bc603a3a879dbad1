/*
 * Condenses the HUD messages posted at the moment into one HudGlimpse, which the autopilot stores
 * and acts on later. Target boxes and edge arrows both become marks, but their offsets differ: a
 * box has pixels from the aim point, an arrow a direction of length 1 from the screen centre. Hits
 * and the shield's charge are added from messages of their own.
 */
#include "tests/rig/HudGlimpse.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/messages/KHudMessages.h"

#include <array>

namespace {

using Kind = HudGlimpse::Kind;

// A pilot knows these by name; any other ship is a fighter to him.
constexpr std::array<std::pair<const char*, Kind>, 16> kKnownShips{{
    {"fighter9", Kind::Drone},
    {"fighter10", Kind::Meteor},
    {"fighter11", Kind::Drone},
    {"fighter12", Kind::Drone},
    {"fighter13", Kind::Drone},
    {"destroyer1", Kind::Destroyer},
    {"destroyer2", Kind::Destroyer},
    {"destroyer3", Kind::Destroyer},
    {"destroyer4", Kind::Destroyer},
    {"destroyer5", Kind::Destroyer},
    {"destroyer6", Kind::Destroyer},
    {"destroyer7", Kind::Destroyer},
    {"destroyer8", Kind::Destroyer},
    {"flagship1", Kind::Flagship},
    {"flagship2", Kind::Flagship},
    {"flagship3", Kind::Flagship},
}};

Kind KindOf(const TargetBox& box)
{
    if (!box.full)
        return box.name.starts_with(stringTable["lifedown"]) ? Kind::Trap : Kind::Bonus;
    // The box carries the displayed name, so it is compared with the table's text for each key and
    // not with the key.
    for (const auto& [key, kind] : kKnownShips)
        if (box.name == stringTable[key])
            return kind;
    return Kind::Fighter;
}

Kind KindOf(const EdgeIndicator& arrow)
{
    // Indexed by the arrow's enum value, so the order here must follow EdgeIndicator's own.
    constexpr std::array kKinds{Kind::Fighter, Kind::Destroyer, Kind::Flagship, Kind::Bonus};
    return kKinds[static_cast<size_t>(arrow.kind)];
}

} // namespace

HudGlimpse HudGlimpse::Take()
{
    const Vec2 centre = Vec2(settings.screenWidth, settings.screenHeight) / 2.0f;
    Vec2 aim = centre;
    for (const AimPoint& mark : AimPoint::Posted())
        aim = mark.point;

    HudGlimpse glimpse;
    for (const TargetBox& box : TargetBox::Posted()) {
        if (box.kind == TargetBox::Kind::InView)
            glimpse.marks.push_back({KindOf(box), box.lead - aim, true});
        glimpse.onTarget |= box.kind == TargetBox::Kind::UnderAim;
    }
    for (const EdgeIndicator& arrow : EdgeIndicator::Posted()) {
        // For an object behind the ship the direction is reversed: with the centre at (400, 300),
        // an arrow at (500, 300) then gives (-1, 0).
        const Vec2 way = (arrow.point - centre) * (arrow.inFront ? 1.0f : -1.0f);
        // An arrow right at the centre has no direction, and dividing by its zero length would
        // spoil the mark.
        if (const float length = glm::length(way); length > 0.0f && std::isfinite(length))
            glimpse.marks.push_back({KindOf(arrow), way / length, false, arrow.blinks});
    }
    for (const HullDamage& blow : HullDamage::Posted())
        glimpse.hit |= blow.fromShot;
    for (const Gauge& gauge : Gauge::Posted())
        if (gauge.kind == Gauge::Kind::PermanentField)
            glimpse.shieldCharge = gauge.fraction;
    return glimpse;
}
