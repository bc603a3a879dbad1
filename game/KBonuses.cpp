/*
 * Drops bonuses where ships die, lets the player shoot them, and runs the two that bend time.
 * `Update` takes the posted deaths first, then the live bonuses, then the time effects, so a new
 * bonus is shown, and a newly collected effect starts, in the same frame. A bonus ends either by
 * age or by a hit, and `Collect` posts its message and, for a time bonus, queues an effect. The
 * effects write `timeScale` and the motion blur, which are global, so the last one run decides.
 */
#include "game/KBonuses.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KShotTest.h"
#include "enemies/KSighting.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float kModelScale = 5.0f;
constexpr float kNearestDrop = 20.0f; // from the player
constexpr float kLifetime = 15.0f;
constexpr float kCollectableAge = 1.0f; // or the shots that killed the ship would take its bonus unseen
constexpr int kPoints = 5;
constexpr float kHullChange = 20.0f;

constexpr float kEffectSeconds = 20.0f;
constexpr float kEffectRamp = 0.35f; // strength a second, in and out

// What a bonus does to the speed of the game, at full strength.
struct TimeWarp {
    Gauge::Kind gauge;
    // Added to the normal speed of 1: -0.5 ends at half speed, 1 at double.
    float speedChange;
    // At full strength {100, 100, 0} turns white into (155, 155, 255).
    Vec3 dimming; // of the motion blur's white
};

constexpr TimeWarp kSlowDown{Gauge::Kind::TimeDown, -0.5f, {100, 100, 0}};
constexpr TimeWarp kSpeedUp{Gauge::Kind::TimeUp, 1.0f, {0, 100, 100}};

struct BonusKind {
    std::string_view missionName;
    std::string_view key; // of its name in the string table
    std::string_view model;
    void (*announce)();
    // Null for a bonus that leaves time alone; `Collect` then queues no effect.
    const TimeWarp* warp = nullptr;
};

template <SmallMessage::Kind Notice>
void Notify()
{
    SmallMessage{Notice}.Post();
}

template <BonusEffect::Kind Effect, int Field = 0>
void Grant()
{
    BonusEffect{Effect, Field}.Post();
}

template <WeaponUpgrade::Kind Line>
void Upgrade()
{
    WeaponUpgrade{Line}.Post();
}

template <BonusEffect::Kind Effect>
void ChangeHull()
{
    Grant<Effect>();
    // The change goes out as damage, so LifeUp sends -20.
    HullDamage{Effect == BonusEffect::Kind::LifeUp ? -kHullChange : kHullChange}.Post();
}

// By code.
constexpr std::array<BonusKind, CKBonuses::kKindCount> kBonusKinds{{
    {"TimeDown", "timedown", "bonus_timedown.adf", Notify<SmallMessage::Kind::Slow>, &kSlowDown},
    {"TimeUp", "timeup", "bonus_timeup.adf", Notify<SmallMessage::Kind::Fast>, &kSpeedUp},
    {"Repair", "repair", "bonus_repair.adf", Grant<BonusEffect::Kind::Repair>},
    {"Field1", "field1", "bonus_field.adf", Grant<BonusEffect::Kind::Field, 0>},
    {"Field2", "field2", "bonus_field2.adf", Grant<BonusEffect::Kind::Field, 1>},
    {"Field3", "field3", "bonus_field3.adf", Grant<BonusEffect::Kind::Field, 2>},
    {"Laser1", "laser1", "bonus_laser1.adf", Upgrade<WeaponUpgrade::Kind::Laser1>},
    {"Laser2", "laser2", "bonus_laser2.adf", Upgrade<WeaponUpgrade::Kind::Laser2>},
    {"Rocket1", "rocket1", "bonus_rocket1.adf", Upgrade<WeaponUpgrade::Kind::Rocket1>},
    {"Rocket2", "rocket2", "bonus_rocket2.adf", Upgrade<WeaponUpgrade::Kind::Rocket2>},
    {"Rate", "rate", "bonus_rate.adf", Upgrade<WeaponUpgrade::Kind::Rate>},
    {"LifeUp", "lifeup", "bonus_lifeup.adf", ChangeHull<BonusEffect::Kind::LifeUp>},
    {"LifeDown", "lifedown", "bonus_lifedown.adf", ChangeHull<BonusEffect::Kind::LifeDown>},
    {"Targeting", "targeting", "bonus_targeting.adf", Upgrade<WeaponUpgrade::Kind::Targeting>},
    {"ForceUp", "forceup", "bonus_forceup.adf", Grant<BonusEffect::Kind::ForceUp>},
}};

// Ages and effects are timed by this, not by the `dt` given to `Update`. At 0 in a pause, neither
// moves on.
float RealStep()
{
    return settings.gamePaused ? 0.0f : frameTime;
}

// A pause holds `timeScale` at 0, and must be left to.
void ApplyWarp(const TimeWarp& warp, float strength)
{
    // Strength 0 restores the normal state: no blur, white, and speed 1 unless the game is paused.
    settings.motionBlur = strength;
    const glm::ivec3 color(Vec3(255.0f) - warp.dimming * strength);
    renderer.SetMotionBlurColor(color.r, color.g, color.b);
    if (!settings.gamePaused)
        timeScale = 1.0f + warp.speedChange * strength;
}

// Advances each item in order, and drops those that are over.
template <typename Item, typename Step>
void AdvanceAll(std::vector<Item>& items, Step step)
{
    // `erase` returns the item after the dropped one, so none is skipped. The step must not add to
    // the same vector, which could move its items; `Collect` adds to `effects` while `live` is
    // being walked.
    for (auto item = items.begin(); item != items.end();)
        item = step(*item) ? item + 1 : items.erase(item);
}

} // namespace

int BonusCodeFromName(std::string_view name)
{
    // The code is the place in the table, so "Repair" gives 2. Reordering the table changes the
    // codes.
    const auto kind = std::ranges::find(kBonusKinds, name, &BonusKind::missionName);
    return kind == kBonusKinds.end() ? 0 : static_cast<int>(kind - kBonusKinds.begin());
}

Status CKBonuses::Init()
{
    Status status = Status::Ok;
    for (int code = 0; code < kKindCount; ++code) {
        models[code] = CKLoader::LoadObject(kBonusKinds[code].model);
        // Loading goes on after a failure. The slot stays empty, and `MaybeDrop` checks for that.
        if (!models[code])
            status = Report(Status::Fail);
    }
    return status;
}

Status CKBonuses::Update(float dt)
{
    for (const BonusChance& death : BonusChance::Posted())
        MaybeDrop(death.position);
    AdvanceAll(live, [&](CKBonus& bonus) { return Advance(bonus, dt); });
    AdvanceAll(effects, [](CKBonusEffect& effect) { return Advance(effect); });
    return Status::Ok;
}

void CKBonuses::MaybeDrop(const Vec3& position)
{
    if (RandomUnit() >= probability || Length(position) < kNearestDrop)
        return;
    const std::optional<int> code = DrawCode();
    if (!code || !models[*code])
        return;

    // The loaded model stays behind as the pattern for later drops, and the bonus owns its copy.
    auto object = models[*code]->Clone();
    object->SetScale(kModelScale);
    object->SetPosition(position);
    live.push_back({std::move(object), *code});
}

std::optional<int> CKBonuses::DrawCode() const
{
    const float draw = RandomUnit();
    float sum = 0.0f;
    // The weights are laid end to end. With 0.2 and then 0.3, a draw of 0.1 takes the first, 0.2
    // or 0.4 the second, and 0.7 none. Each stretch leaves out its upper end, so a draw on a
    // border belongs to one bonus.
    for (const Chance& chance : chances) {
        if (sum <= draw && draw < sum + chance.weight)
            return chance.code;
        sum += chance.weight;
    }
    return std::nullopt;
}

bool CKBonuses::Advance(CKBonus& bonus, float dt)
{
    CKGameObject& object = *bonus.object;
    if (bonus.age > kLifetime) {
        SmallExplosion{kBonusBurstPool, object.position}.Post();
        return false;
    }
    // The age is tested first, so a bonus that is too young does not use up a shot.
    if (bonus.age > kCollectableAge && TestShots(bonus)) {
        Collect(bonus);
        return false;
    }

    bonus.age += RealStep();
    // The angle grows with the square of the age, 4 at two seconds and 100 at ten, which makes the
    // spin speed up steadily.
    object.SetRotation({0.0f, 0.0f, bonus.age * bonus.age});
    object.Update(dt);
    RadarBlip{RadarBlip::Kind::Bonus, object.position}.Post();
    ReportToHud(bonus);
    return true;
}

bool CKBonuses::TestShots(const CKBonus& bonus)
{
    // The search stops at the first hit, so a bonus scores once even if several shots reach it in
    // one frame. The object's step is left at zero because a bonus stays where it was dropped.
    for (const PlayerShot& shot : PlayerShot::InFlight())
        if (const auto point = TakeHit(*bonus.object, shot)) {
            ShotHit{shot.weaponId, shot.tag, *point}.Post();
            Score{kPoints}.Post();
            return true;
        }
    return false;
}

void CKBonuses::Collect(const CKBonus& bonus)
{
    const BonusKind& kind = kBonusKinds[bonus.code];
    kind.announce();
    SmallExplosion{kPlainBlastPool, bonus.object->position}.Post();
    // Effects are not merged. They run in the order of collection, so a newer one overrides an
    // older one, even in the frame where the older one ends and resets the speed.
    if (kind.warp)
        effects.push_back({bonus.code, kEffectSeconds});
}

void CKBonuses::ReportToHud(const CKBonus& bonus)
{
    const CKSighting sighting(*bonus.object, Bearing::From(bonus.object->position));
    if (!sighting.IsInViewRange())
        return;
    // Outside the middle square, 512 pixels wide, a bonus gets an arrow even if it is on the
    // screen.
    if (!sighting.IsNearCentre(CKSighting::kMiddleOfScreen)) {
        sighting.PostIndicator(EdgeIndicator::Kind::Bonus);
        return;
    }

    const std::string& name = stringTable[std::string(kBonusKinds[bonus.code].key)];
    const std::string label = fmt::format("{} ({})", name, Truncate(kLifetime - bonus.age));
    const auto postBox = [&](TargetBox::Kind kind) {
        TargetBox{kind, sighting.Point(), sighting.Point(), label}.Post();
    };
    // The boxes add up: a bonus under both kinds of aim posts three.
    postBox(TargetBox::Kind::InView);
    if (sighting.IsUnderLaserAim())
        postBox(TargetBox::Kind::UnderAim);
    if (sighting.IsUnderRocketAim())
        postBox(TargetBox::Kind::UnderRocketAim);
}

bool CKBonuses::Advance(CKBonusEffect& effect)
{
    // `Collect` queues just the kinds that have a warp, so this pointer is not null.
    const TimeWarp& warp = *kBonusKinds[effect.code].warp;
    // The frame after time runs out puts the speed and blur back before the effect is dropped.
    if (effect.remaining <= 0.0f) {
        ApplyWarp(warp, 0.0f);
        return false;
    }

    effect.remaining -= RealStep();
    Gauge{warp.gauge, effect.remaining / kEffectSeconds}.Post();
    // Never below 0: after a long frame that would run the game backwards.
    const float fromEitherEnd = std::min(effect.remaining, kEffectSeconds - effect.remaining);
    // One second in, 19 remain, the nearer end is 1 away and the strength is 0.35, so a slow-down
    // runs at 0.825. Full strength comes after about 2.9 seconds and fades over the same time at
    // the end.
    ApplyWarp(warp, std::clamp(fromEitherEnd * kEffectRamp, 0.0f, 1.0f));
    return true;
}
