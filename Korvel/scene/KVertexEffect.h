#pragma once

#include "Korvel/core/KMath.h"
#include "platform/Vertex.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Animates the colour or the texture coordinates of a part or a window, alike for all its vertices. The owner
// calls `Update` once a frame, and applies the effect to the vertices it is about to draw.
class CKVertexEffect {
public:
    virtual ~CKVertexEffect() = default;

    virtual void Update(float dt) = 0;

    // An effect with the same parameters, at its beginning.
    virtual std::unique_ptr<CKVertexEffect> Clone() const = 0;

    // Writes only what the effect animates, and takes texture coordinates from the source. The two spans
    // may be the same one.
    void ApplyToMeshVertices(std::span<const MeshVertex> source, std::span<MeshVertex> destination) const;
    void ApplyToScreenVertices(std::span<const ScreenVertex> source,
                               std::span<ScreenVertex> destination) const;

protected:
    struct TextureWindow {
        Vec2 offset;
        Vec2 size;
    };

    // What the effect does to a vertex at this moment; nothing where it leaves the vertex alone.
    virtual std::optional<Argb> Colour() const { return std::nullopt; }
    virtual std::optional<TextureWindow> Window() const { return std::nullopt; }

private:
    template <typename Vertex>
    void Apply(std::span<const Vertex> source, std::span<Vertex> destination) const;
};

// "fade speed": from opaque white to nothing, by `speed` of 255 a second.
class CKFadeEffect final : public CKVertexEffect {
public:
    explicit CKFadeEffect(float speed) : speed(speed) {}

    void Update(float dt) override;
    std::unique_ptr<CKVertexEffect> Clone() const override;

    float speed;
    float alpha = 255.0f;

private:
    std::optional<Argb> Colour() const override;
};

// "flick speed,low,high": swings between two greys at `speed` radians a second. It starts at a random time,
// so that parts from one description flicker out of step.
class CKFlickEffect final : public CKVertexEffect {
public:
    CKFlickEffect(float speed, uint8_t low, uint8_t high);

    void Update(float dt) override { time += dt; }
    std::unique_ptr<CKVertexEffect> Clone() const override;

private:
    std::optional<Argb> Colour() const override;

    float speed;
    uint8_t low;
    uint8_t high;
    double time; // starts in the thousands, where a float would lose a short frame
};

// "anim columns,rows,rate": shows the cells of a grid on the texture, row by row, `rate` of them a second.
class CKAnimEffect final : public CKVertexEffect {
public:
    CKAnimEffect(int columns, int rows, float rate);

    void Update(float dt) override;
    std::unique_ptr<CKVertexEffect> Clone() const override;

    // Back to the first cell, and no longer finished.
    void Restart();

    bool once = false;     // stop on the last cell instead of looping
    bool finished = false; // it has stopped there
    int frame = 0;
    float time = 0.0f;

private:
    std::optional<TextureWindow> Window() const override;

    int columns;
    int rows;
    float rate;
};

// "movingtex speedU,speedV": scrolls the texture. While `alphaFade` is set it also paints the vertices white
// with `alpha`, which is how shields flash and fireballs die away.
class CKMovingTexEffect final : public CKVertexEffect {
public:
    CKMovingTexEffect(float speedU, float speedV) : speedU(speedU), speedV(speedV) {}

    void Update(float dt) override;
    std::unique_ptr<CKVertexEffect> Clone() const override;

    // Shows this alpha from now on; a running fade carries on from it.
    void SetAlpha(float value);

    // Jumps to `from` and changes by `perSecond` until 0 or `alphaMax`: (255, -255) is a one-second flash.
    void StartFade(float from, float perSecond);

    float offsetU = 0.0f;
    float offsetV = 0.0f;
    bool alphaFade = false;
    float alpha = 255.0f; // a fade-out ends at exactly 0
    float alphaSpeed = 0.0f;
    float alphaMax = 255.0f;

private:
    std::optional<Argb> Colour() const override;
    std::optional<TextureWindow> Window() const override;

    float speedU;
    float speedV;
};

// Null for an unknown keyword. Letter case does not matter, and a missing parameter is 0.
std::unique_ptr<CKVertexEffect> CreateVertexEffect(std::string_view keyword,
                                                   const std::vector<std::string>& parameters);
