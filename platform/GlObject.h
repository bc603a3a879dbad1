#pragma once

#include <utility>

namespace platform {

// Owns one OpenGL object. It must die while the context lives.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Sampler, Texture, VertexArray };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

} // namespace platform
