/*
 * Holds a picture as pixels and answers questions about it, or saves it as a PNG. Both counts
 * reduce a colour to its largest channel, so one bright or changed channel is enough, and alpha
 * plays no part. Mistakes such as a pixel off the screen are reported to GoogleTest, and the test
 * runs on.
 */
#include "tests/support/Screenshot.h"

#include "Korvel/render/KGraphics.h"
#include "platform/GraphicsDevice.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace {

int Largest(const Rgb& color)
{
    return std::max({color.r, color.g, color.b});
}

Rgb ToRgb(const platform::Rgba& pixel)
{
    return {pixel.r, pixel.g, pixel.b};
}

} // namespace

// Copies the frame out of the device, so the renderer must be running.
Screenshot::Screenshot() : image(renderer.Device()->ReadBackBuffer()) {}

Rgb Screenshot::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " is off the screen";
        return Rgb(0);
    }
    return ToRgb(image.At(x, y));
}

int Screenshot::CountLit(int threshold) const
{
    int count = 0;
    for (const platform::Rgba& pixel : image.pixels)
        count += Largest(ToRgb(pixel)) > threshold;
    return count;
}

int Screenshot::CountDifferent(const Screenshot& other, int tolerance) const
{
    // Walks this picture's size, so the other must be at least as large or `At` fails the test.
    // Colours 10, 20, 30 and 10, 25, 28 differ by 5, which counts at a tolerance of 4 but not of
    // 5.
    int count = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            count += Largest(glm::abs(At(x, y) - other.At(x, y))) > tolerance;
    return count;
}

void Screenshot::SavePng(const std::filesystem::path& file) const
{
    // Four channels a pixel; a stride of 0 means that the rows are tightly packed.
    EXPECT_TRUE(stbi_write_png(file.c_str(), Width(), Height(), 4, image.pixels.data(), 0))
        << "can't write " << file;
}

void Screenshot::SaveToGallery(std::string_view name) const
{
    std::filesystem::create_directories(Sandbox::GalleryFolder());
    SavePng(Sandbox::GalleryFolder() / (std::string(name) + ".png"));
}
