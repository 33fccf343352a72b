// Preloaded into a program to count the pictures it shows: each swap adds one to the number in the file that
// INKVALE_SWAP_COUNT names, which a script reads twice to get a frame rate without changing the program.
// With INKVALE_SWAP_FILM naming a folder, it also keeps a small copy of a picture there every tenth of a second,
// named by the wall clock's milliseconds, so that a script can tell when the picture settled.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

namespace {

constexpr int FilmStep = 4;
constexpr std::chrono::milliseconds FilmInterval(100);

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

long long WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The picture about to be shown, every FilmStep-th pixel of every FilmStep-th row, as a binary PPM.
void Film(SDL_Window* window) {
    static const char* const folder = std::getenv("INKVALE_SWAP_FILM");
    static auto due = std::chrono::steady_clock::now();
    if (folder == nullptr || std::chrono::steady_clock::now() < due) return;
    due = std::chrono::steady_clock::now() + FilmInterval;

    // Once the script has removed the folder, the pictures cost nothing more.
    const std::string path = std::string(folder) + "/" + std::to_string(WallClockMs()) + ".ppm";
    std::FILE* out = std::fopen((path + ".next").c_str(), "wb");
    if (out == nullptr) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const int columns = width / FilmStep, rows = height / FilmStep;
    std::fprintf(out, "P6\n%d %d\n255\n", columns, rows);
    for (int row = 0; row < rows; ++row) {
        // OpenGL counts rows from the bottom.
        const size_t y = height - 1 - row * FilmStep;
        for (int column = 0; column < columns; ++column)
            std::fwrite(&rgba[(y * width + column * FilmStep) * 4], 1, 3, out);
    }
    std::fclose(out);
    std::rename((path + ".next").c_str(), path.c_str());
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    Film(window);
    real(window);
    ++swaps;
    WriteCount();
}
