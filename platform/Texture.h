#pragma once

#include "platform/GlObject.h"
#include "platform/Image.h"

#include <glm/vec2.hpp>

namespace platform {

// A picture on the device. It must not outlive the window.
class Texture {
public:
    enum class Storage { Plain, Dxt5 };

    // With a full chain of mip levels. A device without DXT5 stores it plain.
    explicit Texture(const Image& image, Storage storage = Storage::Plain);

    glm::ivec2 Size() const { return size; }

    // Textures are numbered from 1 as they are made, and no number comes twice.
    unsigned Serial() const { return serial; }

private:
    friend class GraphicsDevice;
    friend class RenderTarget;

    // Leaves the texture bound, for its levels to be filled in.
    explicit Texture(glm::ivec2 size);

    GlObject object{GlObject::Kind::Texture};
    glm::ivec2 size;
    unsigned serial;
};

// A texture that can be drawn into. It has no mip levels, and reads as opaque.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    const Texture& AsTexture() const { return texture; }

private:
    friend class BackBuffer;
    friend class GraphicsDevice;

    Texture texture;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

} // namespace platform
