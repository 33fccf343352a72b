#include "platform/desktop/GlWindow.h"

#include <SDL.h>

#if __has_feature(address_sanitizer)
// Keeps the OpenGL driver loaded to the end. Once it is unloaded, all that its globals point to counts as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Inkvale {
namespace {

/// Mesa's software renderer otherwise starts a thread for every core, and wakes them all for every picture. A window
/// of the game's size gives too little work to share that widely, and on a busy machine each thread that waits for a
/// core holds the picture back. A value that the player has set is kept.
constexpr const char* SoftwareRendererThreads = "2";

}  // namespace

GlWindow::GlWindow(const char* title, int width, int height, std::uint32_t sdlFlags) {
    setenv("LP_NUM_THREADS", SoftwareRendererThreads, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("No window can be opened here ({}).", SDL_GetError()));
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              sdlFlags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;

    const std::string reason = SDL_GetError();
    Release();
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available on this machine ({}).", reason));
}

GlWindow::~GlWindow() {
    Release();
}

void GlWindow::Release() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Inkvale
