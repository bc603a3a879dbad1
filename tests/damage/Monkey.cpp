/*
 * Works the game with random input, one frame at a time. Act sets the length of the coming frame
 * and whether it is drawn, then gives each habit its own chance to send input or post a message;
 * the caller runs the frame. What outlasts a frame is kept in heldKeys and away, so that a later
 * Act can undo it, and LetGo undoes it all. Choices come from one seeded Dice, so a roll added or
 * moved changes everything after it for the same seed.
 */
#include "tests/damage/Monkey.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/interface/KInterface.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "screens/KGameInterface.h"
#include "screens/KScreenNames.h"
#include "tests/rig/Playthrough.h"

#include <SDL.h>

#include <utility>

namespace {

using hands::MouseButton;

constexpr std::array kMouseButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
constexpr int kJoystickButtons = 4;

// The set drops names that several layouts share and sorts the rest, so a seed picks the same
// controls whatever order the files come in.
std::vector<std::string> NamesInLayouts(const Sandbox& sandbox)
{
    std::set<std::string> names;
    for (const auto& layout : sandbox.Files("Korvel/Interface/1024x768/*")) {
        const std::string text = sandbox.Read(layout);
        for (CKTextReader lines(text); lines.NextLine();)
            if (const CKFields sides(lines.Line(), '='); sides.Text(0) == "name")
                names.insert(sides.Text(1));
    }
    return {names.begin(), names.end()};
}

} // namespace

Monkey::Monkey(Playthrough& play, uint32_t seed)
    : play(play), dice(seed), controls(NamesInLayouts(play.sandbox))
{
}

void Monkey::Act()
{
    struct Habit {
        void (Monkey::*act)();
        // Each habit rolls for itself, so several can act in one frame, in this order. The chances
        // add up to about one action a frame: 1/4 + 1/70 + 1/25 + 1/4 + 1/8 + 1/8 + 1/6 + 1/50.
        int oneIn; // frames
    };
    static constexpr std::array kHabits{
        Habit{&Monkey::WorkKey, 4},      Habit{&Monkey::TapEsc, 70},         Habit{&Monkey::Type, 25},
        Habit{&Monkey::MoveMouse, 4},    Habit{&Monkey::WorkMouseButton, 8}, Habit{&Monkey::ClickControl, 8},
        Habit{&Monkey::WorkJoystick, 6}, Habit{&Monkey::Meddle, 50},
    };

    ChooseStep();
    play.drawing = dice.OneIn(60);
    // Once away, the window comes back after about five frames, so that most of the run is spent
    // in a game that has the focus.
    if (dice.OneIn(away ? 5 : 80))
        WorkWindow();
    for (const Habit& habit : kHabits)
        if (dice.OneIn(habit.oneIn))
            (this->*habit.act)();
}

void Monkey::LetGo()
{
    away = false;
    hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    hands::ChangeWindow(SDL_WINDOWEVENT_RESTORED);
    // The set is emptied before the loop, so the next Act starts with no key held.
    for (const SDL_Scancode key : std::exchange(heldKeys, {}))
        hands::ReleaseKey(key);
    // Presses of mouse buttons are not recorded, so all are released, held or not.
    for (const MouseButton button : kMouseButtons)
        hands::ReleaseMouse(button);
    joystick.Tilt({0.0f, 0.0f});
    for (int button = 0; button < kJoystickButtons; ++button)
        joystick.SetButton(button, false);
    play.drawing = false;
}

void Monkey::ChooseStep()
{
    // Zero stands twice among seven odd steps, so about one frame in 42 takes no time: 1/12 * 2/7.
    constexpr std::array kUsual{0.002f, 0.016f, 0.033f, 0.05f, 0.1f, 0.2f};
    constexpr std::array kOdd{0.0f, 0.0f, 1e-7f, 0.5f, 1.0f, 2.5f, 8.0f};
    play.step = dice.OneIn(12) ? dice.Pick(kOdd) : dice.Pick(kUsual);
}

void Monkey::WorkKey()
{
    constexpr std::array kMeaningful{SDL_SCANCODE_SPACE,  SDL_SCANCODE_LCTRL,    SDL_SCANCODE_LSHIFT,
                                     SDL_SCANCODE_Z,      SDL_SCANCODE_W,        SDL_SCANCODE_S,
                                     SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE};
    const auto key = dice.OneIn(5) ? SDL_Scancode(dice.Below(SDL_NUM_SCANCODES)) : dice.Pick(kMeaningful);
    // A key that is already down is let go instead of pressed again, which keeps heldKeys in step
    // with what was sent.
    if (heldKeys.erase(key)) {
        hands::ReleaseKey(key);
    } else if (dice.OneIn(2)) {
        hands::TapKey(key);
    } else {
        hands::PressKey(key);
        heldKeys.insert(key);
    }
}

void Monkey::TapEsc()
{
    for (int left = dice.Between(1, 2); left > 0; --left)
        hands::TapKey(SDL_SCANCODE_ESCAPE);
}

void Monkey::Type()
{
    constexpr std::array kTexts{
        "a", " ", "Zed", "#", "^;,:", "{}%s", "\"", "\t", "ÿé", "€語", "A name too long to fit"};
    hands::Type(dice.Pick(kTexts));
}

void Monkey::MoveMouse()
{
    // The reach is drawn first, so that nudges of a few pixels are as common as leaps far beyond
    // the window. A single wide range would hardly ever give a small move.
    const int reach = dice.Pick(std::array{3, 40, 400, 30'000});
    hands::MoveMouse({dice.Between(-reach, reach), dice.Between(-reach, reach)});
}

void Monkey::WorkMouseButton()
{
    const auto work = dice.Pick(std::array{hands::PressMouse, hands::ReleaseMouse, hands::Click});
    work(dice.Pick(kMouseButtons));
}

// The names come from all screens, so most lookups may find nothing on the current one. Only
// controls that are active and visible are offered, and the click lands on the centre of the one
// picked.
void Monkey::ClickControl()
{
    std::vector<const CKWindow*> offered;
    for (const std::string& name : controls) {
        const CKWindow* window = play.Game().Screens().CurrentScreen().FindWindow(name);
        if (window && window->active && window->IsVisible())
            offered.push_back(window);
    }
    if (offered.empty())
        return;
    const CKWindow& control = *dice.Pick(offered);
    hands::MoveCursor(play.Game().input.Cursor(), control.GetPosition() + control.GetHalfSize());
    hands::Click();
}

void Monkey::WorkJoystick()
{
    constexpr std::array kTilts{-1.0f, -0.3f, 0.0f, 0.0f, 0.01f, 1.0f};
    joystick.Tilt({dice.Pick(kTilts), dice.Pick(kTilts)});
    const int button = dice.Between(0, kJoystickButtons - 1);
    joystick.SetButton(button, dice.OneIn(3));
}

void Monkey::WorkWindow()
{
    // Both events are sent, whether the window had been minimized or had only lost the focus.
    if (std::exchange(away, false)) {
        hands::ChangeWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        hands::ChangeWindow(SDL_WINDOWEVENT_RESTORED);
    } else if (dice.OneIn(3)) {
        const glm::ivec2 size{dice.Between(1, 1500), dice.Between(1, 1000)};
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    } else {
        hands::ChangeWindow(dice.OneIn(3) ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_FOCUS_LOST);
        away = true;
    }
}

void Monkey::Meddle()
{
    if (!settings.gamePlaying)
        return;
    // One roll in eight each for victory, defeat and the final screen; the other five give a
    // score.
    switch (dice.Below(8)) {
    case 0: BigMessage{BigMessage::Kind::Victory}.Post(); break;
    case 1: BigMessage{BigMessage::Kind::Defeat}.Post(); break;
    case 2: ChangeInterface{kFinalScreen, {0, 0}}.Post(); break;
    default: Score{dice.Between(1, 700)}.Post(); break;
    }
}
