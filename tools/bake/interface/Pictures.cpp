/*
 * Offers a handful of pictures to the oven, each as a function that paints its subject and returns
 * the encoded bytes of one named file. Backgrounds come from Vista, and Titled draws the logo over
 * two of them. The icon goes its own way: IconPicture composes it from shapes and IconFile writes
 * the container byte by byte, both bound to the size in kIconSize.
 */
#include "tools/bake/interface/Pictures.h"

#include "tools/bake/interface/Theme.h"
#include "tools/bake/interface/Vista.h"

namespace bake {

namespace {

constexpr Vec3 kColdSun = Rgb(0xBFE8FF);
constexpr Vec3 kWarmSun = Rgb(0xFFD9A0);
constexpr int kIconSize = 48;

Picture Titled(Picture background, const Vec2& centre, float size)
{
    Canvas canvas(std::move(background), 1.0f);
    DrawLogo(canvas, centre, size);
    return canvas.Result();
}

Picture IconPicture()
{
    Canvas canvas({0, 0, kIconSize, kIconSize}, 1.0f);
    // The disc's centre lies below the tile, so only its cap shows, as a curved horizon whose top
    // is at 74 - 42 = 32.
    const Shape tile = Shape::Chamfered({1, 1, 46, 46}, 9), planet = Shape::Disc({24, 74}, 42);
    canvas.Fill(tile, Gradient({0, 0}, Ink(Rgb(0x071426)), {0, 34}, Ink(Rgb(0x14608F))));
    canvas.Fill(tile & planet, Ink(kGlass));
    canvas.Fill(tile & planet.Rim(2.5f), Ink(kAccent));
    const Shape ship =
        Shape::Polygon({{24, 5}, {28, 17}, {37, 28}, {27, 25}, {24, 29}, {21, 25}, {11, 28}, {20, 17}});
    canvas.Fill(ship, Ink(kBright));
    // Comes last so that the border covers the ends of the planet's rim.
    canvas.Fill(tile.Rim(1.5f), Ink(kAccent));
    return canvas.Result();
}

// One uncompressed 32-bit entry: a bitmap header, the rows bottom up, then a one-bit mask that hides nothing.
Bytes IconFile(const Picture& picture)
{
    // The directory is 6 bytes plus 16 for its one entry. Mask rows are padded to whole 32-bit
    // words: 48 bits need 6 bytes but take 8, which makes the image 48 * (192 + 8) = 9600 bytes.
    constexpr uint32_t kDirectorySize = 22, kHeaderSize = 40, kMaskRowSize = (kIconSize + 31) / 32 * 4;
    constexpr uint32_t kImageSize = kIconSize * (kIconSize * 4 + kMaskRowSize);
    constexpr std::array<uint16_t, 2> kPlanesAndDepth{1, 32};

    Bytes bytes;
    Append(bytes, std::array<uint16_t, 3>{0, 1, 1}); // an icon file with one entry
    Append(bytes, std::array<uint8_t, 4>{kIconSize, kIconSize, 0, 0});
    Append(bytes, kPlanesAndDepth);
    Append(bytes, std::array{kHeaderSize + kImageSize, kDirectorySize});
    Append(bytes, std::array<uint32_t, 3>{kHeaderSize, kIconSize, 2 * kIconSize}); // picture and mask
    Append(bytes, kPlanesAndDepth);
    Append(bytes, std::array<uint32_t, 6>{0, kImageSize});
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; ++x) {
            const Vec4& pixel = picture.At(x, y);
            // Divides out the alpha that the picture's colours are multiplied by, since the icon
            // stores them plain. A fully transparent pixel has nothing to divide by and becomes
            // black.
            const Vec3 color = pixel.a > 0 ? Vec3(pixel) / pixel.a : Vec3(0.0f);
            for (const float channel : {color.b, color.g, color.r, pixel.a})
                Append(bytes, static_cast<uint8_t>(std::lround(Saturate(channel) * 255)));
        }
    return bytes.append(kIconSize * kMaskRowSize, '\0');
}

} // namespace

void AddPictureRecipes(Oven& oven)
{
    oven.Add("Textures/init.tga", [] {
        return Vista{{400, 1630}, 1090, 15, 0.4f, kColdSun, 11}.Paint(1024, 1024).Tga();
    });
    oven.Add("Textures/logo.jpg", [] {
        const Picture sky = Vista{{512, 1690}, 1130, 0, 0.1f, kColdSun, 23}.Paint(1024, 768);
        return Titled(sky, {512, 290}, 1.35f).Jpeg(95);
    });
    oven.Add("Textures/final.tga", [] {
        return Vista{{560, 1440}, 950, -4, 1.0f, kWarmSun, 11}.Paint(1024, 768).Tga();
    });
    oven.Add("Textures/start.tga", [] {
        const Picture sky = Vista{{330, 1230}, 920, 15, 0.4f, kColdSun, 23}.Paint(800, 400);
        return Titled(sky, {400, 150}, 1.0f).Tga();
    });
    oven.Add("Textures/ui_black.tga", [] { return Picture(4, 4).Tga(); });
    oven.Add("icon.ico", [] { return IconFile(IconPicture()); });
}

} // namespace bake
