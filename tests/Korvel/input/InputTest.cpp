/*
 * Drives CKInput with simulated keys, mouse and joystick and checks the messages it posts. The
 * helpers in hands queue platform events, Frame polls them and updates the input, and BusText then
 * gives the messages posted under one name. Key actions come from a map that a test loads with
 * Bind. Steering is reported under "joystick" whether it comes from the mouse or from a real
 * stick, and the settings decide the mouse speed.
 */
#include "Korvel/core/KSettings.h"
#include "Korvel/input/KInput.h"
#include "Korvel/messages/KInputMessages.h"
#include "platform/Window.h"
#include "tests/support/BusText.h"
#include "tests/support/Hands.h"
#include "tests/support/Headless.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using hands::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Input : public testing::Test {
protected:
    void SetUp() override
    {
        // This comes before the window is opened, so that the window is created headless.
        GoHeadless();
        settings = {};
        commandManager.Clear();
        std::string error;
        window = platform::Window::Open({"Input", 64, 48}, error);
        ASSERT_TRUE(window) << error;
        input.Init(window->events.input);
    }

    // An action map line holds the action, a description and a key name, separated by semicolons.
    void Bind(std::string_view actionMap)
    {
        sandbox.Write("keys.act", actionMap);
        ASSERT_EQ(input.LoadActions("keys.act"), Status::Ok);
    }

    void Frame()
    {
        // The tick comes first and clears out what the last update posted, so that BusText shows
        // the messages of this frame alone.
        commandManager.Tick();
        window->events.Poll();
        input.Update();
    }

    Sandbox sandbox;
    std::unique_ptr<platform::Window> window;
    // Declared after the window and therefore destroyed before it, as Init was given the window's
    // event input.
    CKInput input;
};

} // namespace

TEST_F(Input, AKeyPostsItsActionOnceForEachChange)
{
    // The quotes keep the semicolon inside the description. zoom is named twice, and neither Z nor
    // keypad 7 posts it; the second key is spelled Numpad, not NumPad as in the key name test. The
    // left GUI key is pressed to see that an action with an unknown key name does not answer to
    // it.
    Bind("fire; \"Fire; now\" ; Space\nzoom;;Z\nzoom;;Numpad 7\nlost;;undefined key\nbare");
    hands::PressKey(SDL_SCANCODE_SPACE);
    hands::PressKey(SDL_SCANCODE_Z);
    hands::PressKey(SDL_SCANCODE_KP_7);
    hands::PressKey(SDL_SCANCODE_LGUI);
    Frame();
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 1"));
    hands::PressKey(SDL_SCANCODE_SPACE); // as the keyboard repeats it
    Frame();
    EXPECT_THAT(BusText("keyboard"), IsEmpty());
    hands::ReleaseKey(SDL_SCANCODE_SPACE);
    Frame();
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 0"));

    // Press and release arrive in the same poll. They are spread over two frames, so a quick tap
    // is not lost.
    hands::TapKey(SDL_SCANCODE_SPACE);
    for (const char* expected : {"fire 1", "fire 0"}) {
        Frame();
        EXPECT_THAT(BusText("keyboard"), ElementsAre(expected));
    }
}

// The last key of each run, where a slip in either table would show.
TEST_F(Input, KeyNamesMeanTheKeysThatBearThem)
{
    const std::pair<std::string, SDL_Scancode> keys[] = {
        {"Backspace", SDL_SCANCODE_BACKSPACE},
        {"Enter", SDL_SCANCODE_RETURN},
        {"`", SDL_SCANCODE_GRAVE},
        {"RShift", SDL_SCANCODE_RSHIFT},
        {"CapsLock", SDL_SCANCODE_CAPSLOCK},
        {"ScrollLock", SDL_SCANCODE_SCROLLLOCK},
        {"NumPad .", SDL_SCANCODE_KP_PERIOD},
        {"F12", SDL_SCANCODE_F12},
        {"RCtrl", SDL_SCANCODE_RCTRL},
        {"RAlt", SDL_SCANCODE_RALT},
        {"PgUp", SDL_SCANCODE_PAGEUP},
        {"Del", SDL_SCANCODE_DELETE},
    };
    for (const auto& [name, key] : keys) {
        Bind("go;;" + name);
        hands::PressKey(key);
        Frame();
        EXPECT_THAT(BusText("keyboard"), ElementsAre("go 1")) << name;
    }
}

TEST_F(Input, TheMouseMovesTheCursorAndSteersEvenAtTheEdge)
{
    Frame();
    EXPECT_THAT(BusText("joystick"), IsEmpty());

    // The two motions add up to 27, 40. At the default speed they count one and a half times,
    // giving 40.5 and 60, and the fraction is cut off. Steering adds the motion divided by a
    // quarter of the screen: 40 / 160 = 0.25 and 60 / 120 = 0.5.
    hands::MoveMouse({20, 40});
    hands::MoveMouse({7, 0});
    Frame();
    EXPECT_THAT(BusText("mouse"), ElementsAre("move 40,60"));
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 0.250000,0.500000,40,60"));

    hands::MoveMouse({1000, -1000});
    Frame();
    EXPECT_THAT(BusText("mouse"), ElementsAre("move 639,0"));
    // The cursor is already in the corner and stays there without a message, but the steering
    // message still carries the motion: 3 * 1.5 = 4.5, cut to 4.
    hands::MoveMouse({3, -3});
    Frame();
    EXPECT_THAT(BusText("mouse"), IsEmpty());
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 1.000000,-1.000000,4,-4"));

    // -32 * 1.5 = -48, and 1 - 48 / 160 = 0.7. Steering turns back from its limit of 1, not from
    // the sum of the earlier motions.
    hands::MoveMouse({-32, 0});
    Frame();
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 0.700000,-1.000000,-48,0"));

    settings.mouseSpeed = -0.5f; // a motion too slow to move the cursor still counts
    hands::MoveMouse({1, 0});
    Frame();
    EXPECT_THAT(BusText("mouse"), IsEmpty());
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 0.700000,-1.000000,0,0"));
}

TEST_F(Input, MouseButtonsActAndAreLetGoWithTheFocus)
{
    JoystickSwitch{true}.Post(); // there is no joystick to switch to
    hands::MoveMouse({2, 4});
    // Pressed in reverse, yet reported in the order of their numbers. The messages already carry
    // the position after the motion, 2 * 1.5 = 3 and 4 * 1.5 = 6. Three buttons post four actions,
    // so one of them stands for two.
    for (const MouseButton button : {MouseButton::Middle, MouseButton::Right, MouseButton::Left})
        hands::PressMouse(button);
    Frame();
    EXPECT_THAT(BusText("mouse"), ElementsAre("down 0,3,6", "down 1,3,6", "down 2,3,6", "move 3,6"));
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 1", "map 1", "fire2 1", "shields 1"));

    // Losing the focus releases the buttons that were held. The motion before the focus returns is
    // dropped, so the releases still carry 3, 6 and no move follows.
    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    hands::MoveMouse({50, 50});
    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_THAT(BusText("mouse"), ElementsAre("up 0,3,6", "up 1,3,6", "up 2,3,6"));
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 0", "map 0", "fire2 0", "shields 0"));
}

TEST_F(Input, AJoystickTakesOverWhileItIsSwitchedOn)
{
    hands::VirtualJoystick stick;
    // The stick was plugged in after SetUp had run, so Init is called again to find it.
    input.Init(window->events.input);
    stick.Tilt({0.08f, -0.08f}); // a worn spring
    // A tap while the stick is switched off must not be acted on later, when it is switched on.
    stick.SetButton(3, true);
    stick.SetButton(3, false);
    Frame();
    EXPECT_THAT(BusText("joystick"), IsEmpty());

    JoystickSwitch{true}.Post();
    Frame();
    // A tilt of 0.08 falls into the dead zone and reads as 0.
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 0.000000,0.000000,0,0"));
    EXPECT_THAT(BusText("keyboard"), IsEmpty());

    stick.Tilt({1.0f, -1.0f});
    for (int button = 0; button < 4; ++button)
        stick.SetButton(button, true);
    Frame();
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 1.000000,-1.000000,1000,-1000"));
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 1", "fire2 1", "map 1", "weapons 1", "shields 1"));
    // The tilted stick also pushes the cursor, 5 pixels in this frame; upwards it is stopped at 0.
    EXPECT_THAT(BusText("mouse"), ElementsAre("move 5,0"));

    stick.Tilt({0.0f, 0.0f});
    stick.SetButton(0, false);
    hands::PressMouse(MouseButton::Right);
    Frame();
    // With the stick in use, the right mouse button is still reported as a button but no longer
    // posts its action. Letting go of stick button 0 posts a release of mouse button 0 as well.
    EXPECT_THAT(BusText("keyboard"), ElementsAre("fire 0"));
    EXPECT_THAT(BusText("mouse"), ElementsAre("up 0,5,0", "down 1,5,0"));

    JoystickSwitch{false}.Post();
    hands::MoveMouse({0, 40});
    Frame();
    EXPECT_THAT(BusText("joystick"), ElementsAre("move 0.000000,0.500000,0,60"));
    // The virtual stick is a local and goes away before the fixture's input does, so the input
    // lets go of it here.
    input.Release();
}

TEST_F(Input, AJoystickThatIsNotWantedIsNotUsed)
{
    hands::VirtualJoystick stick;
    // Set before Init, so the later switch has no joystick to turn to.
    settings.joystick = 0;
    input.Init(window->events.input);
    JoystickSwitch{true}.Post();
    Frame();
    EXPECT_THAT(BusText("joystick"), IsEmpty());
}
