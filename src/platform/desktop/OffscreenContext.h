#pragma once

#include <memory>

namespace Inkvale {

class GlWindow;

/// An OpenGL ES 3 context that needs no display, current on this thread for as long as the object lives.
/// Its default framebuffer has the given size, with depth and stencil. Raises where there is no usable OpenGL.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();

private:
    std::unique_ptr<GlWindow> window;
};

}  // namespace Inkvale
