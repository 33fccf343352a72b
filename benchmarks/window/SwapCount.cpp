// Preloaded into a program to count the pictures it shows: each swap adds one to the number in the file that
// INKVALE_SWAP_COUNT names, which a script reads twice to get a frame rate without changing the program.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <dlfcn.h>

namespace {

std::atomic<long> swaps{0};

/// Through a file beside it and a rename, so that a reader never finds it half written.
void WriteCount() {
    static const char* const file = std::getenv("INKVALE_SWAP_COUNT");
    if (file == nullptr) return;
    static const std::string next = std::string(file) + ".next";
    if (std::FILE* out = std::fopen(next.c_str(), "w")) {
        std::fprintf(out, "%ld\n", swaps.load());
        std::fclose(out);
        std::rename(next.c_str(), file);
    }
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    ++swaps;
    WriteCount();
}
