#include "tests/rig/Autopilot.h"

#include "Korvel/core/KSettings.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Hands.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Kind = HudGlimpse::Kind;
using Mark = HudGlimpse::Mark;

// The pilot. Angles are in radians and times in seconds.
constexpr float kReactionTime = 0.25f;
constexpr float kFastestTurn = 1.6f;   // a second
constexpr float kEagerness = 5.0f;     // of the remaining turn, a second
constexpr float kTremor = 0.018f;      // either way
constexpr float kFastestDrift = 0.9f;  // a second, that he can still follow
constexpr float kDriftLearning = 4.0f; // a second
constexpr float kGaze = 0.15f;         // a marker that jumps farther is another one
constexpr float kFiringAngle = 0.12f;  // he fires with a marker this near the aim
constexpr float kTrapBerth = 0.1f;     // but not with a trap this near
constexpr float kArrowAngle = 0.9f;    // how far off he takes an arrow's object to be
constexpr float kPatience = 8.0f;      // with one target, before he looks round for a better
constexpr float kDistraction = 1.2f;   // by how much another must be more pressing until then
constexpr float kLostTime = 0.5f;      // before he zooms in on a meteor that has got away
constexpr float kTrialTime = 2.5f;     // or on a flagship that will not die
constexpr float kShortestZoom = 1.5f;  // either way
constexpr float kSearchHeight = 0.15f;
constexpr float kSearchDepth = 0.025f;
constexpr float kSearchGrowth = 0.03f; // a second
constexpr float kSearchRate = 2.5f;    // a second
constexpr float kHitsToRaiseShield = 4.0f;
constexpr float kCalming = 1.0f; // hits forgotten a second
constexpr float kShieldHold = 4.0f;

// What he has learnt about the ship.
constexpr float kRadiansPerPixel = 0.0075f; // of the mouse
constexpr Vec2 kViewPerTurn{0.82f, 1.0f};   // the view looks down on the ship, so a yaw moves it less
constexpr float kViewLag = 1.0f / 6.0f;
constexpr float kZoomLag = 0.2f;
constexpr float kFocalLength = 0.76f; // in screen heights

Vec2 Limited(const Vec2& vector, float longest)
{
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

// Worth so many radians of turning.
float Urgency(const Mark& mark)
{
    switch (mark.kind) {
    case Kind::Drone:
    case Kind::Meteor: return 1.3f;
    case Kind::Fighter: return mark.blinks ? 3.0f : 0.5f;
    case Kind::Destroyer: return mark.blinks ? 0.8f : 0.4f;
    case Kind::Bonus: return mark.boxed ? 0.7f : -1.0f;
    case Kind::Flagship:
    case Kind::Trap: break;
    }
    return -1.5f;
}

// An arrow to a flagship that does not blink is only a warning, and one to a bonus may lead to a trap.
bool IsQuarry(const Mark& mark)
{
    if (mark.boxed)
        return mark.kind != Kind::Trap;
    return mark.kind != Kind::Bonus && (mark.kind != Kind::Flagship || mark.blinks);
}

Vec2 Tremor(float time)
{
    return kTremor * Vec2(std::sin(2.3f * time), std::sin(3.7f * time));
}

// The guns lie below the eye, so they pass under what is near and over what is far. He walks his fire up and
// down a target that will not die, in ever longer strokes.
Vec2 Search(float time)
{
    const float stroke = std::min(kSearchGrowth * time, kSearchHeight) * std::sin(kSearchRate * time);
    return {0.0f, std::min(stroke, kSearchDepth)};
}

} // namespace

Vec2 Autopilot::Memory::DirectionOf(const Mark& mark) const
{
    return view + (mark.boxed ? glm::atan(mark.offset / pixelsPerRadian) : mark.offset * kArrowAngle);
}

Autopilot::Autopilot(Playthrough& play) : play(play)
{
    play.beforeFrame = [this] { Fly(this->play.step); };
}

Autopilot::~Autopilot()
{
    play.beforeFrame = nullptr;
    HoldTriggers(false);
}

void Autopilot::Fly(float dt)
{
    if (!settings.gamePlaying) {
        HoldTriggers(false);
        if (!settings.gamePaused)
            mind = {};
        return;
    }

    const Memory* seen = Perceive(dt);
    if (!seen)
        return;
    Follow(*seen, dt);
    Choose(*seen);
    Steer(dt);
    HoldTriggers(IsWorthFiring(*seen));
    WorkZoom(dt);
    WorkShield(seen->glimpse, dt);
}

// What was on the HUD a reaction time ago.
const Autopilot::Memory* Autopilot::Perceive(float dt)
{
    mind.time += dt;
    mind.view += (mind.heading - mind.view) * std::min(dt / kViewLag, 1.0f);
    mind.magnification += ((mind.zoomed ? 2.0f : 1.0f) - mind.magnification) * std::min(dt / kZoomLag, 1.0f);
    mind.memories.push_back({mind.time, HudGlimpse::Take(), mind.view,
                             kFocalLength * settings.screenHeight * mind.magnification});

    const auto hasSunkIn = [&](const Memory& memory) { return memory.time <= mind.time - kReactionTime; };
    while (mind.memories.size() > 1 && hasSunkIn(mind.memories[1]))
        mind.memories.pop_front();
    return hasSunkIn(mind.memories.front()) ? &mind.memories.front() : nullptr;
}

// Markers carry no identity: the target is whichever of its kind is nearest to where it just was.
void Autopilot::Follow(const Memory& seen, float dt)
{
    std::optional<Target>& target = mind.target;
    if (!target)
        return;

    const Mark* found = nullptr;
    float nearest = kGaze;
    for (const Mark& mark : seen.glimpse.marks) {
        const float jump = glm::distance(seen.DirectionOf(mark), target->direction);
        if (mark.kind == target->mark.kind && mark.boxed == target->mark.boxed && jump < nearest) {
            nearest = jump;
            found = &mark;
        }
    }
    if (!found) {
        target.reset();
        return;
    }

    const Vec2 direction = seen.DirectionOf(*found);
    if (found->boxed) {
        const Vec2 surprise = direction - target->direction - target->drift * dt;
        target->drift = Limited(target->drift + surprise * kDriftLearning, kFastestDrift);
    }
    target->mark = *found;
    target->direction = direction;
    target->age += dt;
    if (found->kind == Kind::Drone && !seen.glimpse.onTarget)
        target->searchTime += dt;
}

void Autopilot::Choose(const Memory& seen)
{
    const auto appeal = [&](const Mark& mark) {
        return Urgency(mark) - glm::distance(seen.DirectionOf(mark), mind.heading);
    };
    const Mark* best = nullptr;
    for (const Mark& mark : seen.glimpse.marks)
        if (IsQuarry(mark) && (!best || appeal(mark) > appeal(*best)))
            best = &mark;
    if (!best)
        return;

    if (const std::optional<Target>& target = mind.target) {
        const bool intent = target->mark.boxed && target->age < kPatience;
        if (appeal(*best) <= appeal(target->mark) + (intent ? kDistraction : 0.2f))
            return;
    }
    mind.target = Target{*best, seen.DirectionOf(*best)};
    mind.lastSought = !best->boxed && best->blinks && best->kind == Kind::Fighter ? Kind::Meteor : best->kind;
}

void Autopilot::Steer(float dt)
{
    if (!mind.target)
        return;
    const Target& target = *mind.target;
    const Vec2 expected = target.direction + target.drift * (kReactionTime + kViewLag);
    const Vec2 wander = Tremor(mind.time) + Search(target.searchTime);
    const Vec2 error = expected + wander / mind.magnification - mind.heading;
    MoveHand(Limited(target.drift + error * kEagerness, kFastestTurn) * dt);
}

// The mouse moves by whole counts, and the game drops what its speed setting leaves of a pixel.
void Autopilot::MoveHand(const Vec2& turn)
{
    const Vec2 perPixel = kViewPerTurn * kRadiansPerPixel * (mind.zoomed ? 0.5f : 1.0f);
    const float pixelsPerCount = settings.mouseSpeed + 1.0f;
    mind.countsOwed += turn / perPixel;
    const glm::ivec2 counts(glm::round(mind.countsOwed / pixelsPerCount));
    if (counts == glm::ivec2(0))
        return;

    hands::MoveMouse(counts);
    const Vec2 pixels = glm::trunc(Vec2(counts) * pixelsPerCount);
    mind.countsOwed -= pixels;
    mind.heading += pixels * perPixel;
}

bool Autopilot::IsWorthFiring(const Memory& seen) const
{
    bool worth = false;
    for (const Mark& mark : seen.glimpse.marks) {
        if (!mark.boxed)
            continue;
        const Vec2 direction = seen.DirectionOf(mark);
        if (mark.kind != Kind::Trap)
            worth |= glm::distance(direction, seen.view) < kFiringAngle;
        else if (glm::distance(direction, mind.view) < kTrapBerth)
            return false;
    }
    return worth;
}

void Autopilot::HoldTriggers(bool hold)
{
    if (std::exchange(firing, hold) == hold)
        return;
    for (const SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_LCTRL})
        (hold ? hands::PressKey : hands::ReleaseKey)(key);
}

// For flagships that hold out against the guns, and for meteors that have left the guns' range.
void Autopilot::WorkZoom(float dt)
{
    mind.idleTime = mind.target ? 0.0f : mind.idleTime + dt;
    const bool meteorLost = mind.lastSought == Kind::Meteor && mind.idleTime > kLostTime &&
                            mind.idleTime < kLostTime + kShortestZoom;
    const bool far = mind.lastSought == Kind::Meteor || mind.lastSought == Kind::Flagship;
    const bool stillFar = mind.zoomed && mind.target && far;
    const bool holdsOut = mind.target && mind.target->mark.boxed && mind.lastSought == Kind::Flagship &&
                          mind.target->age > kTrialTime;
    const bool wanted = meteorLost || stillFar || holdsOut;

    mind.zoomTime += dt;
    if (wanted != mind.zoomed && mind.zoomTime > kShortestZoom) {
        hands::TapKey(SDL_SCANCODE_Z);
        mind.zoomed = wanted;
        mind.zoomTime = 0.0f;
    }
}

// For a few seconds at a time, when the hits come thick and fast.
void Autopilot::WorkShield(const HudGlimpse& glimpse, float dt)
{
    mind.alarm = std::max(mind.alarm - kCalming * dt, 0.0f) + (glimpse.hit ? 1.0f : 0.0f);
    if (glimpse.shieldCharge <= 0.0f) {
        mind.shieldTime.reset();
    } else if (!mind.shieldTime && mind.alarm > kHitsToRaiseShield) {
        hands::TapKey(SDL_SCANCODE_LSHIFT);
        mind.shieldTime = 0.0f;
    } else if (mind.shieldTime && (*mind.shieldTime += dt) > kShieldHold) {
        hands::TapKey(SDL_SCANCODE_LSHIFT);
        mind.shieldTime.reset();
        mind.alarm = 0.0f;
    }
}
