/*
 * Decides which announcements reach the two banners and reports the mission's result when its
 * banner has run out. Big messages all pass through Start, which guards the result; small ones are
 * stopped only by a defeat.
 */
#include "screens/hud/KHudAnnouncer.h"

namespace {

using Kind = BigMessage::Kind;

// The banner keeps a reference to its style, so this must outlive it. Texts are picked by the
// number of the message's kind, so their order must follow that enum.
constexpr CKHudBanner::Style kBig{
    .left = "left_big",
    .right = "right_big",
    .texts = {"ready", "complete", "lose", "destroyer_in_range", "destroyer_killed", "planet_in_danger"},
    .sound = "bigm.wav",
    .height = 100.0f,
    .duration = 3.0f,
};

constexpr CKHudBanner::Style kSmall{
    .left = "left_small",
    .right = "right_small",
    .texts = {"targeted", "destroyed", "damaged", "repaired", "fast", "slow"},
    .sound = "smallm.wav",
    .height = 50.0f,
    .duration = 2.0f,
};

} // namespace

CKHudAnnouncer::CKHudAnnouncer(const CKInterface& screen) : big(screen, kBig), small(screen, kSmall) {}

void CKHudAnnouncer::Take(const BigMessage& message)
{
    Start(message.kind, false);
}

void CKHudAnnouncer::TakeVictoryKey()
{
    Start(Kind::Victory, true);
}

void CKHudAnnouncer::Start(Kind kind, bool streaksScaled)
{
    if (concluded || IsLost() || (result && kind != Kind::Defeat))
        return;
    if (kind == Kind::Victory || kind == Kind::Defeat)
        result = kind;
    big.Start(static_cast<int>(kind), streaksScaled);
}

void CKHudAnnouncer::Take(const SmallMessage& message)
{
    if (!IsLost())
        small.Start(static_cast<int>(message.kind));
}

// Take records the defeat, so a second call does nothing, and the posted message is ignored should
// it come back to Take.
void CKHudAnnouncer::DeclareDefeat()
{
    if (concluded || IsLost())
        return;
    const BigMessage defeat{Kind::Defeat};
    defeat.Post();
    Take(defeat);
}

std::optional<Kind> CKHudAnnouncer::Update(float seconds)
{
    small.Update(seconds);
    if (!big.Update(seconds) || !result)
        return std::nullopt;
    concluded = true;
    return result;
}
