/*
 * Turns SDL events into button changes that a reader collects later. A key event goes from SDL's
 * scancode through a table to a KeyCode, which picks a Button; mouse and joystick buttons find
 * theirs by position. A Button stores only its present state and the number of changes not yet
 * taken, which is enough because presses and releases alternate.
 */
#include "platform/InputState.h"

#include <SDL.h>

#include <initializer_list>

namespace platform {

namespace {

constexpr auto kKeyCodes = [] {
    std::array<KeyCode, SDL_NUM_SCANCODES> codes{};
    // Gives consecutive codes to the keys listed, so their order matters: the first run goes from
    // 0x01 for Escape to 0x0E for Backspace. Keys in no run keep 0, which Apply ignores.
    const auto run = [&](KeyCode code, std::initializer_list<SDL_Scancode> keys) {
        for (const SDL_Scancode key : keys)
            codes[key] = code++;
    };
    // clang-format off
#define K(name) SDL_SCANCODE_##name
    run(0x01, {K(ESCAPE), K(1), K(2), K(3), K(4), K(5), K(6), K(7), K(8), K(9), K(0), K(MINUS), K(EQUALS),
               K(BACKSPACE)});
    run(0x0F, {K(TAB), K(Q), K(W), K(E), K(R), K(T), K(Y), K(U), K(I), K(O), K(P), K(LEFTBRACKET),
               K(RIGHTBRACKET), K(RETURN)});
    run(0x1D, {K(LCTRL), K(A), K(S), K(D), K(F), K(G), K(H), K(J), K(K), K(L), K(SEMICOLON), K(APOSTROPHE),
               K(GRAVE)});
    run(0x2A, {K(LSHIFT), K(BACKSLASH), K(Z), K(X), K(C), K(V), K(B), K(N), K(M), K(COMMA), K(PERIOD),
               K(SLASH), K(RSHIFT)});
    run(0x37, {K(KP_MULTIPLY), K(LALT), K(SPACE), K(CAPSLOCK)});
    run(0x3B, {K(F1), K(F2), K(F3), K(F4), K(F5), K(F6), K(F7), K(F8), K(F9), K(F10), K(NUMLOCKCLEAR),
               K(SCROLLLOCK)});
    run(0x47, {K(KP_7), K(KP_8), K(KP_9), K(KP_MINUS), K(KP_4), K(KP_5), K(KP_6), K(KP_PLUS), K(KP_1),
               K(KP_2), K(KP_3), K(KP_0), K(KP_PERIOD)});
    run(0x57, {K(F11), K(F12)});
    run(0x64, {K(F13), K(F14), K(F15)});
    run(0x70, {K(INTERNATIONAL2)}); // Kana
    run(0x79, {K(INTERNATIONAL4)}); // Convert
    run(0x7B, {K(INTERNATIONAL5)}); // NoConvert
    run(0x7D, {K(INTERNATIONAL3)}); // Yen
    run(0x8D, {K(KP_EQUALS)});
    run(0x95, {K(STOP)});
    run(0x9C, {K(KP_ENTER), K(RCTRL)});
    run(0xB3, {K(KP_COMMA)});
    run(0xB5, {K(KP_DIVIDE)});
    run(0xB7, {K(PRINTSCREEN), K(RALT)});
    run(0xC5, {K(PAUSE)});
    run(0xC7, {K(HOME), K(UP), K(PAGEUP)});
    run(0xCB, {K(LEFT)});
    run(0xCD, {K(RIGHT)});
    run(0xCF, {K(END), K(DOWN), K(PAGEDOWN), K(INSERT), K(DELETE)});
#undef K
    // clang-format on
    return codes;
}();

// In the order of InputState::mouseButtons. SDL numbers the middle button before the right one, so
// its numbers cannot serve as indices.
constexpr std::array kMouseButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

} // namespace

void Button::Set(bool pressed)
{
    // Drumming on a key through a long frame must not be played back for as many frames afterwards.
    constexpr int kMostUntaken = 4;
    // A held key sends repeated SDL_KEYDOWN events, which are no change.
    if (pressed == down)
        return;
    down = pressed;
    // Drops a press together with a release: a fifth change leaves three. The count stays odd or
    // even as it was, on which TakeChange depends.
    if (++untaken > kMostUntaken)
        untaken -= 2;
}

std::optional<bool> Button::TakeChange()
{
    if (untaken == 0)
        return std::nullopt;
    // The changes still to come must end at `down`, so an odd number of them means the opposite
    // state now. After a quick tap `down` is false and `untaken` 2: the first call leaves 1 and
    // reports a press, the second leaves 0 and reports the release.
    return --untaken % 2 == 0 ? down : !down;
}

void InputState::Apply(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const KeyCode code = kKeyCodes[event.key.keysym.scancode])
            keys[code].Set(event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        for (size_t i = 0; i < mouseButtons.size(); ++i)
            if (event.button.button == kMouseButtons[i])
                mouseButtons[i].Set(event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // Devices may have more buttons than there is room for; the rest are ignored.
        if (event.jbutton.button < joystickButtons.size())
            joystickButtons[event.jbutton.button].Set(event.type == SDL_JOYBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION: mouseMotion += glm::ivec2(event.motion.xrel, event.motion.yrel); break;
    default: break;
    }
}

void InputState::ReleaseKeysAndMouse()
{
    // Going through Set lets the reader still see a release for each key that was held. Joystick
    // buttons are left as they are.
    for (Button& key : keys)
        key.Set(false);
    for (Button& button : mouseButtons)
        button.Set(false);
    mouseMotion = glm::ivec2(0);
}

} // namespace platform
