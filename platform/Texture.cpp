#include "platform/Texture.h"

#include "platform/RenderState.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// Textures are filled on a unit that nothing draws with, so loading one disturbs no drawing.
constexpr GLenum kLoadingUnit = GL_TEXTURE0 + kTextureUnits;

unsigned lastSerial = 0;

void Upload(int level, const Image& image, bool compress)
{
    if (compress) {
        const std::vector<uint8_t> blocks = image.CompressDxt5();
        glCompressedTexImage2D(GL_TEXTURE_2D, level, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, image.width,
                               image.height, 0, static_cast<GLsizei>(blocks.size()), blocks.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
}

} // namespace

Texture::Texture(glm::ivec2 size) : size(size), serial(++lastSerial)
{
    glActiveTexture(kLoadingUnit);
    glBindTexture(GL_TEXTURE_2D, object);
}

Texture::Texture(const Image& image, Storage storage) : Texture(glm::ivec2(image.width, image.height))
{
    const bool compress =
        storage == Storage::Dxt5 && epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    Upload(0, image, compress);
    Image smaller;
    const Image* last = &image;
    for (int level = 1; last->pixels.size() > 1; ++level) {
        smaller = last->Halved();
        last = &smaller;
        Upload(level, smaller, compress);
    }
}

RenderTarget::RenderTarget(glm::ivec2 size) : texture(size)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    // Attached through the binding for reading, which leaves the current target alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.object, 0);
}

} // namespace platform
