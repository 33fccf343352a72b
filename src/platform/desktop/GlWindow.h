#pragma once

#include <cstdint>

struct SDL_Window;

namespace Inkvale {

/// Owns SDL's video subsystem, a window and its OpenGL ES 3 context. Raises a sentence for the player when it cannot.
class GlWindow {
public:
    GlWindow(const char* title, int width, int height, std::uint32_t sdlFlags);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }

private:
    void Release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Inkvale
