/*
 * Drawing goes to one of two pages, or first to a multisampled buffer whose colour is then blitted
 * into the current page. `Framebuffer` names the target of the moment; `TakePicture` hands out the
 * current page and turns to the other, so that an effect can read one while it fills the other.
 * `CopyToWindow` and `Read` look only at the current page, so in a multisampled frame
 * `EndMultisampling` has to come first, or they show an older picture.
 */
#include "platform/BackBuffer.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

void Allocate(GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
}

void Attach(GLuint framebuffer, GLenum attachment, GLuint renderbuffer)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// The largest size of the same shape that fits.
glm::ivec2 FitInto(glm::ivec2 size, glm::ivec2 room)
{
    // Cross-multiplied, this asks whether `size` is the wider shape. 800x600 in 1920x1080 is not
    // (864000 against 1152000), so the height is filled and the width becomes 800 * 1080 / 600 =
    // 1440.
    if (size.x * room.y > room.x * size.y)
        return {room.x, size.y * room.x / size.x};
    return {size.x * room.y / size.y, room.y};
}

} // namespace

BackBuffer::BackBuffer(glm::ivec2 size, int samples)
    : size(size), pages{RenderTarget(size), RenderTarget(size)}
{
    Allocate(depth, GL_DEPTH_COMPONENT24, size, samples);
    // All attachments of a framebuffer must have the same number of samples, so the one depth
    // buffer serves either the multisampled framebuffer or both pages, which then share it.
    if (samples > 1) {
        multisampled.emplace(
            Multisampled{GlObject(GlObject::Kind::Renderbuffer), GlObject(GlObject::Kind::Framebuffer)});
        Allocate(multisampled->color, GL_RGBA8, size, samples);
        Attach(multisampled->framebuffer, GL_COLOR_ATTACHMENT0, multisampled->color);
        Attach(multisampled->framebuffer, GL_DEPTH_ATTACHMENT, depth);
    } else {
        for (const RenderTarget& target : pages)
            Attach(target.framebuffer, GL_DEPTH_ATTACHMENT, depth);
    }
}

bool BackBuffer::IsUsable() const
{
    const auto complete = [](GLuint framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        return glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    return complete(pages[0].framebuffer) && complete(pages[1].framebuffer) &&
           (!multisampled || complete(multisampled->framebuffer));
}

unsigned BackBuffer::Framebuffer() const
{
    return multisampling ? multisampled->framebuffer : pages[page].framebuffer;
}

void BackBuffer::Resolve() const
{
    // Needs `multisampled` to be set; both callers test `multisampling` first, which is only true
    // when it is.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pages[page].framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void BackBuffer::EndMultisampling()
{
    // Clearing the flag makes a second call do nothing and sends further drawing straight to the
    // page.
    if (std::exchange(multisampling, false))
        Resolve();
}

const Texture& BackBuffer::TakePicture()
{
    if (multisampling)
        Resolve();
    return pages[std::exchange(page, 1 - page)].AsTexture();
}

void BackBuffer::CopyToWindow(glm::ivec2 windowSize) const
{
    const glm::ivec2 shown = FitInto(size, windowSize);
    const glm::ivec2 low = (windowSize - shown) / 2;
    const glm::ivec2 high = low + shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pages[page].framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only a window of another shape has bars to clear.
    if (shown != windowSize)
        glClear(GL_COLOR_BUFFER_BIT);
    // The window's rows count from the bottom.
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, high.y, high.x, low.y, GL_COLOR_BUFFER_BIT,
                      shown == size ? GL_NEAREST : GL_LINEAR);
}

Image BackBuffer::Read() const
{
    Image image{size.x, size.y, std::vector<Rgba>(size_t(size.x) * size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pages[page].framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Rgba& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

} // namespace platform
