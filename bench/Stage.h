#pragma once

#include "tests/rig/Playthrough.h"
#include "tests/support/Ears.h"

#include <span>

// The game as it is shipped, from its archive, with the first settings and a sound device, waiting at the
// main menu. Only the player cannot be hurt, so that a battle lasts as long as it is measured.
class Stage {
public:
    // The last mission has the most ships, and all three flagships.
    static constexpr int kHeaviestMission = 16;

    // A fleet that is there from the start, and whose ships all come out in one group.
    struct Fleet {
        int flagshipType;
        Vec3 position;
        std::vector<int> fighters{};
        std::vector<int> destroyers{};
    };

    Stage();

    // Enters the heaviest mission, with its sky, planet and weapons, but with these fleets for its own, and
    // without bonuses, some of which change the pace of time. Returns when they have had ten seconds to come
    // out.
    void Enter(std::span<const Fleet> fleets);

    // If it is drawn, waits until the driver has finished it.
    void Frame();

    // Between two frames. The player's shots have left the bus by then, so they come on top of the count.
    static int ShipsAlive();
    static int ShipsInView();
    static int EnemyShotsAlive();

private:
    Ears ears;

public:
    Playthrough play;
};
