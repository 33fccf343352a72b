// The least a window of the game's size can cost: it clears and swaps at the display's pace, and nothing more.
// Where the swap does not wait for the display (a virtual one), it keeps to 60 pictures a second as the game does,
// so that its CPU can be read beside the game's. scripts/bench-window measures it beside the game.
#include <chrono>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) return 1;
    SDL_GL_SetSwapInterval(1);
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::nanoseconds(1'000'000'000 / 60);
    auto next = Clock::now();
    for (bool isOpen = true; isOpen;) {
        for (SDL_Event event; SDL_PollEvent(&event);) isOpen = event.type != SDL_QUIT;
        glClearColor(0.96f, 0.93f, 0.86f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        next += frame;
        if (const auto now = Clock::now(); now < next) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
