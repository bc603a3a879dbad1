#pragma once

#include "tests/damage/Dice.h"
#include "tests/support/Hands.h"

#include <set>
#include <string>
#include <vector>

class Playthrough;

// Works everything a player can reach, at random and without waiting for anything: keys, typing, the mouse, a
// joystick and the window. Its machine is as erratic, with frames of no time and of several seconds. Since it
// would never win by itself, it also hands out scores and results, as a mission does. Make it before the game
// starts.
class Monkey {
public:
    Monkey(Playthrough& play, uint32_t seed);

    // Sets up the next frame.
    void Act();
    // Takes its hands off, and gives the window back its focus.
    void LetGo();

private:
    void ChooseStep();
    void WorkKey();
    void TapEsc();
    void Type();
    void MoveMouse();
    void WorkMouseButton();
    void ClickControl();
    void WorkJoystick();
    void WorkWindow();
    void Meddle();

    Playthrough& play;
    Dice dice;
    hands::VirtualJoystick joystick;
    std::vector<std::string> controls; // of all screens
    std::set<SDL_Scancode> heldKeys;
    bool away = false; // the window is without the focus, or minimized
};
