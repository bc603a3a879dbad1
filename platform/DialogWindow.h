#pragma once

#include "platform/Window.h"

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct Image;

// A window that is drawn with Dear ImGui, with a context of its own. That context is current from `Open`
// on, when fonts and style can be set, and between `BeginFrame` and `EndFrame`. ImGui measures in real
// pixels.
//
// A dialog opened with an owner is modal: the owner can still be drawn, but gets no input until it is gone.
class DialogWindow {
public:
    // Null, with the reason in `error`, if there is no display or no OpenGL 3.3.
    static std::unique_ptr<DialogWindow> Open(const Window::Options& options, DialogWindow* owner,
                                              std::string& error);
    ~DialogWindow();

    void SetIcon(std::string_view path) { window->SetIcon(path); }
    glm::ivec2 DrawableSize() const { return window->DrawableSize(); }

    // The ImGui texture id of a copy that lasts as long as the window.
    void* AddPicture(const Image& image);

    // Waits a moment if nothing is happening, so that an open dialog does not keep a processor busy.
    void BeginFrame();
    void EndFrame();

    // The user has asked the desktop to close it.
    bool IsClosed() const { return closed; }

private:
    DialogWindow(std::unique_ptr<Window> window, DialogWindow* owner);

    void MakeCurrent() const;
    void TakeInput();
    bool Handle(const SDL_Event& event);
    bool Owns(unsigned windowId) const;
    void PointAt(int x, int y) const;

    std::unique_ptr<Window> window;
    SDL_Window* nativeWindow;
    void* nativeContext;
    ImGuiContext* gui;
    DialogWindow* owner;
    bool covered = false; // by a dialog that it owns
    bool closed = false;
    int busyFrames = 0;
};

} // namespace platform
