#include "platform/Texture.h"

#include "platform/RenderState.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace platform {
namespace {

// Textures are filled on a unit that nothing draws with, so loading one disturbs no drawing.
constexpr GLenum kLoadingUnit = GL_TEXTURE0 + kTextureUnits;

unsigned lastSerial = 0;

// Whether storage for the whole chain can be set aside at once, and the levels filled into it. Given one
// level at a time instead, the software driver keeps a second copy of the largest level beside the chain,
// which takes three quarters again as much memory.
bool HasFixedStorage()
{
    return epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
}

int LevelCount(const Image& image)
{
    int levels = 1;
    for (int side = std::max(image.width, image.height); side > 1; side /= 2)
        ++levels;
    return levels;
}

void Upload(int level, const Image& image, bool compress, bool fixed)
{
    if (compress) {
        const std::vector<uint8_t> blocks = image.CompressDxt5();
        const auto bytes = static_cast<GLsizei>(blocks.size());
        if (fixed)
            glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height,
                                      GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, bytes, blocks.data());
        else
            glCompressedTexImage2D(GL_TEXTURE_2D, level, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, image.width,
                                   image.height, 0, bytes, blocks.data());
    } else if (fixed) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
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
    const bool fixed = HasFixedStorage();
    if (fixed)
        glTexStorage2D(GL_TEXTURE_2D, LevelCount(image),
                       compress ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA8, image.width, image.height);
    Upload(0, image, compress, fixed);
    Image smaller;
    const Image* last = &image;
    for (int level = 1; last->pixels.size() > 1; ++level) {
        smaller = last->Halved();
        last = &smaller;
        Upload(level, smaller, compress, fixed);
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
