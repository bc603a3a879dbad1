#include "platform/WindowEvents.h"

#include <SDL.h>

namespace platform {

namespace {

// A held key can repeat faster than a slow machine takes messages, and the others must not wait behind it.
constexpr size_t kLongestBacklog = 64;

} // namespace

void WindowEvents::Poll()
{
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        switch (event.type) {
        case SDL_QUIT: messages.push_back({WindowMessage::Kind::Quit}); break;
        case SDL_WINDOWEVENT: OnWindowChange(event.window.event); break;
        case SDL_KEYDOWN: OnKeyDown(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: OnText(event.text.text); break;
        default: break;
        }
        if (focused || event.type == SDL_JOYBUTTONUP)
            input.Apply(event);
    }
}

std::optional<WindowMessage> WindowEvents::TakeMessage()
{
    if (messages.empty())
        return std::nullopt;
    const WindowMessage message = messages.front();
    messages.pop_front();
    return message;
}

void WindowEvents::OnWindowChange(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: messages.push_back({WindowMessage::Kind::Deactivated}); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (focused && (messages.empty() || messages.back().kind != WindowMessage::Kind::Resized))
            messages.push_back({WindowMessage::Kind::Resized});
        break;
    default: break;
    }
}

// The control characters do not come as text. Their key symbols are their ASCII codes.
void WindowEvents::OnKeyDown(int key)
{
    if (key == SDLK_KP_ENTER)
        key = SDLK_RETURN;
    if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_ESCAPE)
        QueueCharacter(key);
}

// Latin-1 is the single bytes of UTF-8 and the pairs that begin with C2 or C3. Nothing else has a glyph.
void WindowEvents::OnText(std::string_view utf8)
{
    uint8_t previous = 0;
    for (const uint8_t byte : utf8) {
        if (byte < 0x80)
            QueueCharacter(byte);
        else if (previous == 0xC2 || previous == 0xC3)
            QueueCharacter((previous & 0x03) << 6 | (byte & 0x3F));
        previous = byte;
    }
}

void WindowEvents::SetFocus(bool hasFocus)
{
    if (hasFocus == focused)
        return;
    focused = hasFocus;
    messages.push_back({focused ? WindowMessage::Kind::Activated : WindowMessage::Kind::Deactivated});
    if (!focused)
        input.ReleaseKeysAndMouse();
}

void WindowEvents::QueueCharacter(int character)
{
    if (messages.size() < kLongestBacklog)
        messages.push_back({WindowMessage::Kind::Character, character});
}

} // namespace platform
