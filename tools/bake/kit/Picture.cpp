/*
 * Blends, blurs and pastes float pictures and turns them into TGA, PNG or JPEG bytes. The three
 * encoders share one path: Quantised clamps the floats to bytes, stb_image_write formats them, and
 * Encode collects what it emits. Blurred runs one pass twice, each pass swapping rows and columns.
 */
#include "tools/bake/kit/Picture.h"

#include <stb_image_write.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int kChannels = 4;

template <typename Encoder>
Bytes Encode(Encoder encode)
{
    Bytes bytes;
    // Captures nothing, so it converts to the plain function pointer stb wants. Output may come in
    // pieces, hence the append.
    const auto append = [](void* target, void* data, int size) {
        static_cast<Bytes*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!encode(append, &bytes))
        throw std::runtime_error("the picture cannot be encoded");
    return bytes;
}

// Blurs along the rows and swaps rows for columns, so that doing it twice blurs both ways.
Picture BlurAndTranspose(const Picture& source, const std::vector<float>& weights)
{
    // An odd number of weights is expected: 7 give a reach of 3.
    const int reach = static_cast<int>(weights.size()) / 2;
    Picture result(source.Height(), source.Width());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) {
            Vec4 sum(0.0f);
            for (int i = -reach; i <= reach; ++i)
                sum += weights[i + reach] * source.At(std::clamp(x + i, 0, source.Width() - 1), y);
            result.At(y, x) = sum;
        }
    return result;
}

} // namespace

Vec3 Ramp::operator()(float t) const
{
    // Finds the first stop beyond t, so the divisor below is above zero even when two stops share
    // a place. There must be at least one stop.
    const auto next = std::ranges::upper_bound(stops, t, {}, &Stop::at);
    if (next == stops.begin() || next == stops.end())
        return next == stops.begin() ? stops.front().color : stops.back().color;
    const Stop& last = *(next - 1);
    return glm::mix(last.color, next->color, (t - last.at) / (next->at - last.at));
}

Vec4 Picture::Sample(const Vec2& uv) const
{
    const Vec2 last(width - 1, height - 1);
    // Pixel centres lie at halves: in a width of 4, u = 0.5 gives 1.5, midway between pixels 1 and
    // 2.
    const Vec2 p = glm::clamp(uv * Vec2(width, height) - 0.5f, Vec2(0.0f), last);
    const glm::ivec2 low(p), high(glm::min(p + 1.0f, last));
    const Vec2 t = p - Vec2(low);
    return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), t.x),
                    glm::mix(At(low.x, high.y), At(high.x, high.y), t.x), t.y);
}

void Picture::Paste(const Picture& other, int x, int y)
{
    if (x < 0 || y < 0 || x + other.width > width || y + other.height > height)
        throw std::runtime_error("a pasted picture does not fit");
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

Picture Picture::Blurred(float sigma) const
{
    // sigma must be above zero; 1 gives a reach of 3 and so 7 weights.
    const int reach = static_cast<int>(std::ceil(3.0f * sigma));
    std::vector<float> weights;
    float total = 0.0f;
    for (int i = -reach; i <= reach; ++i)
        total += weights.emplace_back(std::exp(-0.5f * float(i * i) / (sigma * sigma)));
    // Weights that add up to 1 leave a flat area unchanged.
    for (float& weight : weights)
        weight /= total;
    return BlurAndTranspose(BlurAndTranspose(*this, weights), weights);
}

std::vector<uint8_t> Picture::Quantised() const
{
    std::vector<uint8_t> bytes(pixels.size() * kChannels);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Four bytes to a pixel: i = 6 is pixel 1, channel 2.
        const float value = pixels[i / kChannels][int(i % kChannels)];
        // Saturate lets NaN through, as both its comparisons fail, and casting that to a byte is
        // undefined.
        if (std::isnan(value))
            throw std::runtime_error("a pixel is not a number");
        bytes[i] = static_cast<uint8_t>(std::rint(Saturate(value) * 255.0f));
    }
    return bytes;
}

Bytes Picture::Tga() const
{
    return Encode([&](stbi_write_func* append, void* target) {
        return stbi_write_tga_to_func(append, target, width, height, kChannels, Quantised().data());
    });
}

Bytes Picture::Png() const
{
    return Encode([&](stbi_write_func* append, void* target) {
        return stbi_write_png_to_func(append, target, width, height, kChannels, Quantised().data(), 0);
    });
}

Bytes Picture::Jpeg(int quality) const
{
    return Encode([&](stbi_write_func* append, void* target) {
        return stbi_write_jpg_to_func(append, target, width, height, kChannels, Quantised().data(), quality);
    });
}

} // namespace bake
