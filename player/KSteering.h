#pragma once

// How far the ship turns in one frame, in radians: to the right, and nose up.
struct Turn {
    float yaw = 0.0f;
    float pitch = 0.0f;
};

// Makes turns out of the stick's messages. The stick's deflection sets a rate, which holds until the stick
// next moves. With simple controls the mouse instead turns the ship by as much as it was moved. Either way
// the ship turns half as fast while the view is zoomed in.
class CKSteering {
public:
    // Stops turning and ignores the next frame's messages, which tell of movement made in a menu.
    void Restart();

    Turn Steer(float step);

private:
    Turn rate; // radians a second
    bool skipSteering = true;
};

// A game is on and not paused, so that keys count.
bool IsPlayerInControl();
