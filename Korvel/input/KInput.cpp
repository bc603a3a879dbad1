/*
 * Reads the input devices once a frame and posts what changed as messages. `Update` first settles
 * which device steers, then moves one cursor by the joystick and the mouse, and posts mouse
 * buttons, stick and keys in that order. Mouse motion gathers in `virtualStick`, whose distance
 * from the middle becomes the deflection. `Init` must come before `Update`, which uses `devices`
 * unchecked; `LoadActions` fills the map that `PostKeys` searches.
 */
#include "Korvel/input/KInput.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/input/KKeyNames.h"
#include "Korvel/messages/KInputMessages.h"

#include <algorithm>
#include <utility>

namespace {

// What a button stands for, in the order of posting.
using ButtonActions = std::array<std::string_view, 2>;

// The index is the button's number. A button with one action leaves the second name empty, and
// `PostActions` skips it.
constexpr std::array<ButtonActions, 3> kMouseActions{{{"fire"}, {"map", "fire2"}, {"shields"}}};
constexpr std::array<ButtonActions, 4> kJoystickActions{
    {{"fire"}, {"fire2", "map"}, {"weapons"}, {"shields"}}};

// At full deflection the joystick moves the cursor five pixels a frame.
constexpr int kDeflectionPerPixel = platform::Joystick::kFullDeflection / 5;

// Longer than any screen, and short enough that adding it to a position cannot overflow.
constexpr float kLongestStep = 1 << 20;

void PostActions(const ButtonActions& actions, bool pressed)
{
    for (const std::string_view action : actions)
        if (!action.empty())
            ActionKey{action, pressed}.Post();
}

} // namespace

void CKInput::Init(platform::InputState& state)
{
    devices = &state;
    virtualStick = settings.ScreenSize() / 2;
    if (settings.joystick != 0)
        joystick = platform::Joystick::OpenFirst();
}

void CKInput::Release()
{
    devices = nullptr;
    joystick.reset();
    steering = Steering::Mouse;
}

Status CKInput::LoadActions(std::string_view path)
{
    CKFileReader file(path);
    if (const Status status = file.Load(); Failed(status))
        return status;

    // Only once the file is read, so a failed load keeps the old bindings.
    actions.clear();
    for (CKTextReader lines(file.GetData()); lines.NextLine();) {
        const CKFields fields(lines.Line(), ';');
        // A name unknown to `KeyNamed` is stored as no key and matches no code. A repeated action
        // keeps its last line.
        actions[fields.Text(0)] = KeyNamed(fields.Text(2));
    }
    return Status::Ok;
}

void CKInput::Update()
{
    ReadSteeringSwitch();
    joystickSteering = steering == Steering::Joystick;
    const glm::ivec2 cursorBefore = cursor;
    if (steering == Steering::Joystick)
        PostJoystick();
    else
        std::ranges::for_each(devices->joystickButtons, &platform::Button::ForgetTaps);

    // Taken and zeroed, so that no motion counts in two frames.
    const glm::ivec2 mouseMotion = std::exchange(devices->mouseMotion, glm::ivec2(0));
    const glm::ivec2 mouseStep = MoveWithMouse(mouseMotion);
    PostMouseButtons();
    if (cursor != cursorBefore)
        MouseEvent{MouseEvent::Kind::Move, cursor}.Post();
    // Whenever the mouse moved, even with the cursor stuck at an edge: the ship must be able to turn on.
    if (steering == Steering::Mouse && mouseMotion != glm::ivec2(0))
        PostVirtualStick(mouseStep);
    PostKeys();
}

void CKInput::ReadSteeringSwitch()
{
    // Without a joystick the requests go unheeded; `PostJoystick` uses the pointer unchecked.
    if (!joystick)
        return;
    for (const JoystickSwitch& request : JoystickSwitch::Posted()) {
        steering = request.enabled ? Steering::Joystick : Steering::Mouse;
        virtualStick = settings.ScreenSize() / 2;
    }
}

void CKInput::PostJoystick()
{
    for (size_t button = 0; button < kJoystickActions.size(); ++button) {
        const std::optional<bool> pressed = devices->joystickButtons[button].TakeChange();
        if (!pressed.has_value())
            continue;
        PostActions(kJoystickActions[button], *pressed);
        // The trigger can press the buttons of a menu, which act on release.
        if (button == 0 && !*pressed)
            MouseEvent{MouseEvent::Kind::Up, cursor, 0}.Post();
    }
    const glm::ivec2 deflection = joystick->Deflection();
    StickMove{Vec2(deflection) / float(platform::Joystick::kFullDeflection), deflection}.Post();
    // Whole-number division drops anything under a fifth of full deflection: a slight tilt leaves
    // the cursor still, though `StickMove` reports it.
    MoveCursor(deflection / kDeflectionPerPixel);
}

glm::ivec2 CKInput::MoveWithMouse(glm::ivec2 motion)
{
    // Clamped while still a float, since converting one beyond the range of int is undefined.
    // Fractions are cut: motion 3 at speed 0.5 gives 4.5, so 4.
    const glm::ivec2 step(
        glm::clamp(Vec2(motion) * (settings.mouseSpeed + 1.0f), -kLongestStep, kLongestStep));
    MoveCursor(step);
    // On a 1024x768 screen this holds x to 256..768 and y to 192..576. Motion past a limit is not
    // stored, so turning back takes effect at once.
    if (steering == Steering::Mouse)
        virtualStick =
            glm::clamp(virtualStick + step, settings.ScreenSize() / 4, settings.ScreenSize() * 3 / 4);
    return step;
}

void CKInput::MoveCursor(glm::ivec2 step)
{
    cursor = glm::clamp(cursor + step, glm::ivec2(0), settings.ScreenSize() - 1);
}

void CKInput::PostMouseButtons()
{
    for (int button = 0; button < std::ssize(kMouseActions); ++button) {
        const std::optional<bool> pressed = devices->mouseButtons[button].TakeChange();
        if (!pressed.has_value())
            continue;
        MouseEvent{*pressed ? MouseEvent::Kind::Down : MouseEvent::Kind::Up, cursor, button}.Post();
        if (steering == Steering::Mouse)
            PostActions(kMouseActions[button], *pressed);
    }
}

void CKInput::PostVirtualStick(glm::ivec2 step) const
{
    // At width 1024, x = 640 gives (640 - 512) / 256 = 0.5. The clamp absorbs rounding: at width
    // 1366 the lower limit 341 gives -342 / 341.5, just past -1.
    const Vec2 reach = Vec2(settings.ScreenSize()) / 4.0f;
    StickMove{glm::clamp(Vec2(virtualStick - settings.ScreenSize() / 2) / reach, -1.0f, 1.0f), step}.Post();
}

void CKInput::PostKeys()
{
    for (size_t code = 0; code < devices->keys.size(); ++code) {
        const std::optional<bool> pressed = devices->keys[code].TakeChange();
        if (!pressed.has_value())
            continue;
        // If two actions share a key, only the first by name is posted.
        const auto bound =
            std::ranges::find_if(actions, [&](const auto& action) { return action.second == code; });
        if (bound != actions.end())
            ActionKey{bound->first, *pressed}.Post();
    }
}
