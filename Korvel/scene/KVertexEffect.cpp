/*
 * Animates the colour and texture coordinates of vertices and leaves their positions alone.
 * `Update` moves an effect on; `Apply`, shared by mesh and screen vertices, then asks it for a
 * colour and a texture window and skips whichever is absent. Clones are made from constructor
 * settings, so they begin their run afresh. `CreateVertexEffect` makes effects from a keyword and
 * text parameters.
 */
#include "Korvel/scene/KVertexEffect.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KText.h"

#include <algorithm>

namespace {

// Keeps the number of cells within an int.
constexpr int kMostCellsAcross = 32768;

Argb WhiteWithAlpha(float alpha)
{
    // The alpha here runs from 0 to 255, not from 0 to 1.
    return MakeArgb(Truncate(alpha), 255, 255, 255);
}

// Into 0..1 by whole steps; 1 itself stays.
float Wrap(float offset)
{
    // So 2.3 becomes 0.3, 2 becomes 1 and -0.25 becomes 0.75.
    return offset > 1.0f   ? offset - (std::ceil(offset) - 1.0f)
           : offset < 0.0f ? offset - std::floor(offset)
                           : offset;
}

} // namespace

template <typename Vertex>
void CKVertexEffect::Apply(std::span<const Vertex> source, std::span<Vertex> destination) const
{
    if (const auto colour = Colour())
        for (Vertex& vertex : destination)
            vertex.diffuse = *colour;
    // The coordinates are read from the source, so a window does not pile up on those already
    // shifted in the destination.
    if (const auto window = Window())
        for (size_t i = 0; i < std::min(source.size(), destination.size()); ++i)
            destination[i].uv = window->offset + window->size * source[i].uv;
}

void CKVertexEffect::ApplyToMeshVertices(std::span<const MeshVertex> source,
                                         std::span<MeshVertex> destination) const
{
    Apply(source, destination);
}

void CKVertexEffect::ApplyToScreenVertices(std::span<const ScreenVertex> source,
                                           std::span<ScreenVertex> destination) const
{
    Apply(source, destination);
}

void CKFadeEffect::Update(float dt)
{
    alpha = std::max(alpha - dt * speed, 0.0f);
}

std::unique_ptr<CKVertexEffect> CKFadeEffect::Clone() const
{
    return std::make_unique<CKFadeEffect>(speed);
}

std::optional<Argb> CKFadeEffect::Colour() const
{
    return WhiteWithAlpha(alpha);
}

// The random start keeps flickers that are made together out of step.
CKFlickEffect::CKFlickEffect(float speed, uint8_t low, uint8_t high)
    : speed(speed), low(low), high(high), time(Random())
{
}

std::unique_ptr<CKVertexEffect> CKFlickEffect::Clone() const
{
    return std::make_unique<CKFlickEffect>(speed, low, high);
}

std::optional<Argb> CKFlickEffect::Colour() const
{
    const double halfRange = (high - low) * 0.5;
    // From 100 to 200 the middle is 150 and the swing 50. Both are cut to whole numbers, so a
    // range of 0 to 255 peaks at 254.
    const int grey = low + Truncate(halfRange) + Truncate(std::sin(time * speed) * halfRange);
    return MakeArgb(0, grey, grey, grey);
}

// At least one cell each way keeps the later divisions and remainders valid; at most, 32768
// squared is 2 to the 30th, which fits an int.
CKAnimEffect::CKAnimEffect(int columns, int rows, float rate)
    : columns(std::clamp(columns, 1, kMostCellsAcross)), rows(std::clamp(rows, 1, kMostCellsAcross)),
      rate(rate)
{
}

void CKAnimEffect::Update(float dt)
{
    const int cellCount = columns * rows;
    if (!finished) {
        time += dt;
        // Eight cells at 10 a second finish at 0.7 s, as the last cell appears, and it then stays.
        finished = once && time * rate >= static_cast<float>(cellCount - 1);
    }
    frame = finished ? cellCount - 1 : Truncate(time * rate) % cellCount;
    // At -10 a second, 0.15 s truncates to -1, which becomes cell 7 of 8.
    if (frame < 0) // a negative rate plays backwards
        frame += cellCount;
}

std::unique_ptr<CKVertexEffect> CKAnimEffect::Clone() const
{
    return std::make_unique<CKAnimEffect>(columns, rows, rate);
}

void CKAnimEffect::Restart()
{
    finished = false;
    frame = 0;
    time = 0.0f;
}

std::optional<CKVertexEffect::TextureWindow> CKAnimEffect::Window() const
{
    // Game code may finish an animation between its update and the drawing.
    const int shown = finished ? columns * rows - 1 : frame;
    const Vec2 grid(columns, rows);
    // Cell 5 of a 4 by 2 grid is column 1, row 1: its window starts at (0.25, 0.5) and is 0.25
    // wide and 0.5 high.
    return TextureWindow{Vec2(shown % columns, shown / columns) / grid, 1.0f / grid};
}

void CKMovingTexEffect::Update(float dt)
{
    if (alphaFade) {
        alpha += dt * alphaSpeed;
        alpha = alpha < 0.0f ? 0.0f : std::min(alpha, alphaMax);
    }
    offsetU = Wrap(offsetU + dt * speedU);
    offsetV = Wrap(offsetV + dt * speedV);
}

std::unique_ptr<CKVertexEffect> CKMovingTexEffect::Clone() const
{
    return std::make_unique<CKMovingTexEffect>(speedU, speedV);
}

void CKMovingTexEffect::SetAlpha(float value)
{
    alphaFade = true;
    // `alphaSpeed` stays as it is, so a running fade carries on from the new value.
    alpha = value;
}

void CKMovingTexEffect::StartFade(float from, float perSecond)
{
    SetAlpha(from);
    alphaSpeed = perSecond;
}

std::optional<Argb> CKMovingTexEffect::Colour() const
{
    return alphaFade ? std::optional(WhiteWithAlpha(alpha)) : std::nullopt;
}

std::optional<CKVertexEffect::TextureWindow> CKMovingTexEffect::Window() const
{
    return TextureWindow{{offsetU, offsetV}, Vec2(1.0f)};
}

std::unique_ptr<CKVertexEffect> CreateVertexEffect(std::string_view keyword,
                                                   const std::vector<std::string>& parameters)
{
    // Missing parameters count as 0; an `anim` without any becomes a single still cell.
    const auto real = [&](size_t i) { return i < parameters.size() ? ToFloat(parameters[i]) : 0.0f; };
    const auto whole = [&](size_t i) { return i < parameters.size() ? ToInt(parameters[i]) : 0; };

    const std::string kind = ToLower(keyword);
    if (kind == "flick")
        return std::make_unique<CKFlickEffect>(real(0), static_cast<uint8_t>(whole(1)),
                                               static_cast<uint8_t>(whole(2)));
    if (kind == "movingtex")
        return std::make_unique<CKMovingTexEffect>(real(0), real(1));
    if (kind == "anim")
        return std::make_unique<CKAnimEffect>(whole(0), whole(1), real(2));
    if (kind == "fade")
        return std::make_unique<CKFadeEffect>(real(0));
    // An unknown keyword gives null, which the caller has to expect.
    return nullptr;
}
