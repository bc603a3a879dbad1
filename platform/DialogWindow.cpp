/*
 * Runs Dear ImGui in a window of its own, feeding it SDL events by hand. `BeginFrame` makes this
 * dialog's OpenGL and ImGui contexts current, takes input and starts the frame; `EndFrame` renders
 * and swaps. Dialogs form a chain through `owner`, and one that is `covered` skips input, leaving
 * the shared SDL event queue to the dialog on top. An owner must outlive the dialogs it owns,
 * since their destructors write to it.
 */
#include "platform/DialogWindow.h"

#include "platform/Image.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>

namespace platform {

namespace {

// The longest that an idle dialog waits before it draws again, so about ten frames a second.
constexpr int kIdleWait = 100; // milliseconds

// ImGui takes this many frames to show all that follows from an event, a list that drops down for one.
constexpr int kFramesToSettle = 3;

constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[]{
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},       {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},           {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Space, SDL_SCANCODE_SPACE},          {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER}, {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
};

// Makes the current ImGui context forget held keys, the button and the pointer. A dialog about to
// be covered would not see their release and would take them as still held; -FLT_MAX is ImGui's
// mark for no mouse.
void ReleaseInput()
{
    ImGuiIO& io = ImGui::GetIO();
    std::ranges::fill(io.KeysDown, false);
    io.MouseDown[ImGuiMouseButton_Left] = false;
    io.MousePos = {-FLT_MAX, -FLT_MAX};
}

} // namespace

std::unique_ptr<DialogWindow> DialogWindow::Open(const Window::Options& options, DialogWindow* owner,
                                                 std::string& error)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the click that raises a dialog also counts
    std::unique_ptr<Window> window = Window::Open(options, error);
    if (!window)
        return nullptr;
    return std::unique_ptr<DialogWindow>(new DialogWindow(std::move(window), owner));
}

// The window's handles are read from SDL's current context, so this has to run right after
// `Window::Open`, before anything else is made current.
DialogWindow::DialogWindow(std::unique_ptr<Window> window, DialogWindow* owner)
    : window(std::move(window)), nativeWindow(SDL_GL_GetCurrentWindow()),
      nativeContext(SDL_GL_GetCurrentContext()), gui(ImGui::CreateContext()), owner(owner)
{
    if (owner) {
        // `ReleaseInput` works on the current ImGui context, so the owner's is chosen for a
        // moment; the `MakeCurrent` after this block returns to the new dialog.
        owner->MakeCurrent();
        ReleaseInput();
        owner->covered = true;
        SDL_SetWindowModalFor(nativeWindow, owner->nativeWindow);
    }
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // Tells ImGui which entry of `KeysDown` stands for each of its keys. `Handle` fills that array
    // by scancode, so the two have to agree.
    for (const auto& [key, scancode] : kKeys)
        io.KeyMap[key] = scancode;
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DialogWindow::~DialogWindow()
{
    // Another dialog's contexts may be current, and the shutdown frees OpenGL objects in whichever
    // is. The window itself goes later, with the members.
    MakeCurrent();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(gui);
    SDL_ResetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
    if (owner) {
        owner->covered = false;
        SDL_SetWindowInputFocus(owner->nativeWindow);
    }
}

void* DialogWindow::AddPicture(const Image& image)
{
    MakeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The dialog's toolkit names a texture by a pointer-sized handle, which it never dereferences.
    return reinterpret_cast<void*>(uintptr_t{texture}); // NOLINT(performance-no-int-to-ptr)
}

void DialogWindow::BeginFrame()
{
    MakeCurrent();
    if (!covered)
        TakeInput();
    // Read anew each frame, so a resized window is followed.
    const glm::vec2 size = DrawableSize();
    ImGui::GetIO().DisplaySize = {size.x, size.y};
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void DialogWindow::EndFrame()
{
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    window->Swap();
}

void DialogWindow::MakeCurrent() const
{
    SDL_GL_MakeCurrent(nativeWindow, nativeContext);
    ImGui::SetCurrentContext(gui);
}

// ImGui looks at the state of keys and buttons once a frame. So that it misses no click, however slow the
// frames, each press and each release gets a frame of its own.
void DialogWindow::TakeInput()
{
    // A press sets the count to 3, so the next three frames start without waiting and only the
    // fourth may pause. The wait is given no event to fill, so what wakes it stays in the queue
    // for the loop below.
    if (busyFrames > 0)
        --busyFrames;
    else
        SDL_WaitEventTimeout(nullptr, kIdleWait);

    SDL_PumpEvents();
    // Pointer moves and the like are all taken in one go, but the first press or release ends the
    // loop. A click whose two halves are already queued is thus spread over two frames.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
        if (Handle(event)) {
            busyFrames = kFramesToSettle;
            return;
        }
}

// True if a key or the button went down or up.
bool DialogWindow::Handle(const SDL_Event& event)
{
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_QUIT:
        // Quitting closes this dialog and every owner above it, not just the one on top.
        for (DialogWindow* dialog = this; dialog; dialog = dialog->owner)
            dialog->closed = true;
        return false;
    case SDL_WINDOWEVENT:
        if (Owns(event.window.windowID)) {
            closed |= event.window.event == SDL_WINDOWEVENT_CLOSE;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                io.MousePos = {-FLT_MAX, -FLT_MAX};
        }
        return false;
    case SDL_MOUSEMOTION:
        if (Owns(event.motion.windowID))
            PointAt(event.motion.x, event.motion.y);
        return false;
    // Added up, since several wheel events can arrive within one frame.
    case SDL_MOUSEWHEEL: io.MouseWheel += float(event.wheel.y); return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!Owns(event.button.windowID) || event.button.button != SDL_BUTTON_LEFT)
            return false;
        // The press brings its own position, so it lands in the right place even if no motion came
        // before it.
        PointAt(event.button.x, event.button.y);
        io.MouseDown[ImGuiMouseButton_Left] = event.type == SDL_MOUSEBUTTONDOWN;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Or the Enter that closes one dialog would go on to close the next.
        if (event.key.repeat)
            return false;
        io.KeysDown[event.key.keysym.scancode] = event.type == SDL_KEYDOWN;
        return true;
    default: return false;
    }
}

bool DialogWindow::Owns(unsigned windowId) const
{
    return windowId == SDL_GetWindowID(nativeWindow);
}

void DialogWindow::PointAt(int x, int y) const
{
    glm::ivec2 size(1);
    SDL_GetWindowSize(nativeWindow, &size.x, &size.y);
    // Events count in window units, ImGui in pixels. With a 400x300 window drawn at 800x600, the
    // point (100, 50) becomes (200, 100).
    const glm::vec2 pixel = glm::vec2(x, y) * glm::vec2(DrawableSize()) / glm::vec2(size);
    ImGui::GetIO().MousePos = {pixel.x, pixel.y};
}

} // namespace platform
