/*
 * Times a plain OpenGL load: one noise texture blended over the full window ten times a frame.
 * `TenLayers` sets up program, texture and blending once, and `DrawFrame` relies on that state
 * staying bound.
 */
#include "bench/Benchmarks.h"

#include "platform/Window.h"
#include "tests/support/Display.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLayers = 10;
constexpr int kTextureSide = 512;
constexpr int kBatch = 200; // frames

// Needs no vertex buffer: vertices 0 to 3 get uv (0,0), (1,0), (0,1), (1,1), which become the four
// corners of the screen as a strip.
constexpr const char* kVertexShader = R"(#version 330 core
out vec2 uv;
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(2.0 * uv - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main()
{
    color = texture(picture, uv);
})";

// What these make goes with the window's context.
bool UseProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    // A failed compile or link raises no GL error by itself, but `glUseProgram` on an unlinked
    // program does, and that is what is caught here.
    return glGetError() == GL_NO_ERROR;
}

void BindNoiseTexture()
{
    std::vector<uint32_t> texels(kTextureSide * kTextureSide);
    // The default seed gives the same noise on each run, and its varied alpha gives the blending
    // real work.
    std::ranges::generate(texels, std::mt19937());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    // The default filter wants mipmaps; with just level 0 uploaded the texture would count as
    // incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void DrawFrame(platform::Window& window)
{
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < kLayers; ++layer)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    window.Swap();
    // Waits for the drawing itself; otherwise the clock could measure little more than the
    // queueing of commands.
    glFinish();
}

} // namespace

void TenLayers(benchmark::State& state)
{
    const auto window = OpenOffscreenWindow(kWidth, kHeight);
    if (!UseProgram())
        return Fail(state, "the shaders did not compile");
    BindNoiseTexture();
    // A core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    GLuint noAttributes = 0;
    glGenVertexArrays(1, &noAttributes);
    glBindVertexArray(noAttributes);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawFrame(*window); // in which the driver finishes compiling

    while (state.KeepRunningBatch(kBatch))
        for (int frame = 0; frame < kBatch; ++frame)
            DrawFrame(*window);
}
