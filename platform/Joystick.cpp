#include "platform/Joystick.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// Worn sticks come to rest up to an eighth of their travel off centre.
constexpr int kDeadZone = SDL_JOYSTICK_AXIS_MAX / 8;

// Rises from 0 at the edge of the dead zone, so there is no jump.
int ScaleAxis(int raw)
{
    const int travel = std::clamp(std::abs(raw), kDeadZone, SDL_JOYSTICK_AXIS_MAX) - kDeadZone;
    const int scaled = travel * Joystick::kFullDeflection / (SDL_JOYSTICK_AXIS_MAX - kDeadZone);
    return raw < 0 ? -scaled : scaled;
}

} // namespace

struct Joystick::Native {
    ~Native()
    {
        if (device)
            SDL_JoystickClose(device);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    SDL_Joystick* device = nullptr;
};

std::unique_ptr<Joystick> Joystick::OpenFirst()
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return nullptr;
    auto native = std::make_unique<Native>();

    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* device = SDL_JoystickOpen(index);
        if (!device)
            continue;
        // A laptop's tilt sensor is listed too, but has no buttons.
        if (SDL_JoystickNumAxes(device) >= 2 && SDL_JoystickNumButtons(device) >= 1) {
            native->device = device;
            return std::unique_ptr<Joystick>(new Joystick(std::move(native)));
        }
        SDL_JoystickClose(device);
    }
    return nullptr;
}

Joystick::Joystick(std::unique_ptr<Native> native) : native(std::move(native)) {}

Joystick::~Joystick() = default;

glm::ivec2 Joystick::Deflection() const
{
    return {ScaleAxis(SDL_JoystickGetAxis(native->device, 0)),
            ScaleAxis(SDL_JoystickGetAxis(native->device, 1))};
}

} // namespace platform
