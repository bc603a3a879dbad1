#pragma once

#include "platform/Texture.h"

#include <array>
#include <optional>

namespace platform {

// The picture being drawn, with its depth. It has two pages, so that a post effect can read the one and
// write the other with no copy between. With more than one sample a frame starts in a multisampled buffer
// and moves to a page when that is resolved. Rows are stored from the top down, like any texture's.
class BackBuffer {
public:
    BackBuffer(glm::ivec2 size, int samples);

    bool IsUsable() const;
    glm::ivec2 Size() const { return size; }

    // The framebuffer to draw into. Each operation below may change it, and disturbs the bindings.
    unsigned Framebuffer() const;

    void BeginFrame() { multisampling = multisampled.has_value(); }
    void EndMultisampling();
    const Texture& TakePicture();

    // Fills as much of the window as its shape allows.
    void CopyToWindow(glm::ivec2 windowSize) const;
    Image Read() const;

private:
    struct Multisampled {
        GlObject color;
        GlObject framebuffer;
    };

    void Resolve() const;

    glm::ivec2 size;
    std::array<RenderTarget, 2> pages;
    int page = 0;
    GlObject depth{GlObject::Kind::Renderbuffer};
    std::optional<Multisampled> multisampled;
    bool multisampling = false;
};

} // namespace platform
