#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace platform {

// A joystick or game pad. While it is open, its buttons arrive in the window's input state.
class Joystick {
public:
    static constexpr int kFullDeflection = 1000;

    // The first attached device with two axes and a button; null if there is none.
    static std::unique_ptr<Joystick> OpenFirst();
    ~Joystick();

    // As of the window's latest events; right and back are positive. A stick that has sprung back to about
    // the middle gives exactly zero.
    glm::ivec2 Deflection() const;

private:
    struct Native;

    explicit Joystick(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

} // namespace platform
