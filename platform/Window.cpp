/*
 * Opens an SDL window with an OpenGL context and wraps the calls that need either. `Open` collects
 * the display connection, window and context in a `Native`, in that order, and hands it to a
 * `Window` only when all are there. On an earlier return the `Native` takes down whatever was made
 * so far.
 */
#include "platform/Window.h"

#include "platform/DisplayConnection.h"
#include "platform/Files.h"
#include "platform/Icon.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform {

namespace {

Uint32 ShapeFlag(const Window::Options& options)
{
    // Indexed by `Border`, so the order must match Resizable, Fixed, None.
    constexpr Uint32 kByBorder[]{SDL_WINDOW_RESIZABLE, 0, SDL_WINDOW_BORDERLESS};
    return options.fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP}
                              : kByBorder[static_cast<int>(options.border)];
}

// With no display SDL falls back on drawing where nobody can see it, which only a test would ask for.
bool FellBackOffScreen()
{
    // A hint that is set, also through the environment, means the driver was asked for by name,
    // and then off-screen drawing is accepted.
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

struct Window::Native {
    ~Native()
    {
        // The context goes before its window, and the display connection, being a member, closes
        // after this body has run.
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }

    DisplayConnection display;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error)
{
    auto native = std::make_unique<Native>();
    if (!native->display.IsOpen()) {
        error = SDL_GetError();
        return nullptr;
    }
    if (FellBackOffScreen()) {
        error = "no display was found";
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);       // left to itself, a driver may offer 16 bits a pixel
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the game draws into a back buffer of its own
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | ShapeFlag(options);
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (native->window)
        native->context = SDL_GL_CreateContext(native->window);
    // Catches a failed window as well, since the context is then still null. The error is read
    // before `native` is torn down.
    if (!native->context) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native(std::move(native)) {}

Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const
{
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
    return size;
}

void Window::Swap()
{
    SDL_GL_SwapWindow(native->window);
}

int Window::LongestDrawableSide() const
{
    GLint side = 0;
    // Asks the current OpenGL context, so this window's must be the current one.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &side);
    return side;
}

void Window::SetIcon(std::string_view path)
{
    constexpr int kIconSize = 48;
    std::optional<InputFile> file = InputFile::Open(path);
    std::optional<Icon> icon = file ? DecodeIcon(file->ReadAll().value_or(""), kIconSize) : std::nullopt;
    if (!icon)
        return;
    // The surface borrows the icon's pixels instead of copying them, so `icon` must live until the
    // surface is freed. A row is four bytes a pixel: 192 for a width of 48.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height,
                                                              32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL keeps a copy of its own, which is why the surface can be freed at once.
    SDL_SetWindowIcon(native->window, surface);
    SDL_FreeSurface(surface);
}

void Window::CaptureMouse(bool captured)
{
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

} // namespace platform
