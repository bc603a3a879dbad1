#pragma once

#include "screens/hud/KHudBanner.h"

// The big and the small banner, and which message may have them. As a rule the newest does. But the mission
// ends with the banner of its result, so a victory gives way only to a defeat, and a defeat to nothing.
class CKHudAnnouncer {
public:
    explicit CKHudAnnouncer(const CKInterface& screen);

    void Take(const BigMessage& message);
    void Take(const SmallMessage& message);
    // The key that wins at once. Its streaks run as high as the words on any screen.
    void TakeVictoryKey();
    // Says so on the bus, once.
    void DeclareDefeat();

    // In real seconds, whatever the speed of the game. Gives the result once, when its banner has ended.
    std::optional<BigMessage::Kind> Update(float seconds);

    bool IsLost() const { return result == BigMessage::Kind::Defeat; }

private:
    void Start(BigMessage::Kind kind, bool streaksScaled);

    CKHudBanner big;
    CKHudBanner small;
    std::optional<BigMessage::Kind> result;
    bool concluded = false; // the result has been acted on
};
