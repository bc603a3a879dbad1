#pragma once

#include "Korvel/core/KMath.h"
#include "platform/Image.h"

#include <filesystem>

// A pixel's red, green and blue, each 0 to 255.
using Rgb = glm::ivec3;

// The last frame that the renderer presented.
class Screenshot {
public:
    Screenshot();
    // Or a picture taken some other way.
    explicit Screenshot(platform::Image image) : image(std::move(image)) {}

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    // From the top left. A pixel off the screen is a test failure.
    Rgb At(int x, int y) const;
    Rgb At(const Vec2& point) const { return At(Truncate(point.x), Truncate(point.y)); }
    Rgb Centre() const { return At(Width() / 2, Height() / 2); }

    // How many pixels have a channel above the threshold.
    int CountLit(int threshold = 0) const;
    // How many pixels have a channel more than `tolerance` away from the other picture's.
    int CountDifferent(const Screenshot& other, int tolerance = 0) const;

    void SavePng(const std::filesystem::path& file) const;
    // As build/gallery/<name>.png.
    void SaveToGallery(std::string_view name) const;

private:
    platform::Image image;
};
