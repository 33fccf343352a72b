#include "engine/render/Pixels.h"

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>
#include <stb_image_write.h>

namespace Inkvale {
namespace {

using Pixel = Pixels::Pixel;

/// Bands of a whole picture read at once: a few hundred KiB at most.
constexpr int BandRows = 32;

/// Takes a picture's rows from the top and passes them on halved so many times. Each halving holds one row, which
/// waits for the row below it.
class RowHalver {
public:
    RowHalver(int width, int halvings, std::vector<Pixel>& out) : waiting(halvings), out(out) {
        for (int halving = 0; halving < halvings; ++halving) waiting[halving].reserve(size_t(width >> halving));
    }

    void Add(std::span<const Pixel> row) { Add(0, row); }

private:
    void Add(size_t halving, std::span<const Pixel> row) {
        if (halving == waiting.size()) {
            out.insert(out.end(), row.begin(), row.end());
            return;
        }
        std::vector<Pixel>& above = waiting[halving];
        if (above.empty()) {
            above.assign(row.begin(), row.end());
            return;
        }
        // The halved row takes the place of the upper row's first half, which it has read by then.
        for (size_t x = 0; x < row.size() / 2; ++x) {
            const glm::uvec4 sum = glm::uvec4(above[2 * x]) + glm::uvec4(above[2 * x + 1]) + glm::uvec4(row[2 * x]) +
                                   glm::uvec4(row[2 * x + 1]);
            above[x] = Pixel((sum + 2u) / 4u);
        }
        above.resize(row.size() / 2);
        Add(halving + 1, above);
        above.clear();
    }

    std::vector<std::vector<Pixel>> waiting;
    std::vector<Pixel>& out;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Reads a PNG file as 8-bit RGBA, whatever its kind. libpng reports an error by a long jump, which must cross no
/// frame that has something to destroy, so each call into it that can fail sets its own jump point and then raises.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& path) : path(path), file(std::fopen(path.c_str(), "rb")) {
        if (!file) Fail(std::strerror(errno));
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReader::OnError, &PngReader::OnWarning);
        if (png) info = png_create_info_struct(png);
        if (!info) {
            png_destroy_read_struct(&png, nullptr, nullptr);
            Fail("no memory for the decoder");
        }
        png_init_io(png, file.get());
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// Reads up to the first pixels. Answers the number of passes over the rows: more than one when interlaced.
    int ReadHeader() {
        if (setjmp(png_jmpbuf(png))) Fail(message.data());
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        return passes;
    }

    int Width() const { return int(png_get_image_width(png, info)); }
    int Height() const { return int(png_get_image_height(png, info)); }

    /// The next row, `Width()` pixels.
    void ReadRow(Pixel* row) {
        if (setjmp(png_jmpbuf(png))) Fail(message.data());
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    }

    /// All of an interlaced picture, whose every pass adds to every row.
    void ReadAll(Pixel* pixels) {
        std::vector<png_bytep> rows(Height());
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = reinterpret_cast<png_bytep>(pixels + y * Width());
        if (setjmp(png_jmpbuf(png))) Fail(message.data());
        png_read_image(png, rows.data());
    }

private:
    [[noreturn]] void Fail(const char* reason) const {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), reason));
    }

    static void OnError(png_structp png, png_const_charp text) {
        auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader->message.data(), reader->message.size(), "%s", text);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}

    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::array<char, 256> message{};
};

}  // namespace

Pixels Pixels::LoadPng(const std::filesystem::path& file, int halvings) {
    Pixels pixels;
    ReadPngBands(
        file, halvings, BandRows,
        [&](int width, int height) {
            pixels.width = width;
            pixels.height = height;
            pixels.data.reserve(size_t(width) * height);
        },
        [&](int, const Pixels& band) { pixels.data.insert(pixels.data.end(), band.data.begin(), band.data.end()); });
    return pixels;
}

void Pixels::ReadPngBands(const std::filesystem::path& file, int halvings, int bandRows,
                          const std::function<void(int width, int height)>& onSize,
                          const std::function<void(int top, const Pixels& band)>& onBand) {
    PngReader reader(file);
    const int passes = reader.ReadHeader();
    const int width = reader.Width();
    const int height = reader.Height();
    halvings = Halvings(width, height, halvings);
    onSize(width >> halvings, height >> halvings);

    Pixels band{width >> halvings, 0, {}};
    const size_t bandSize = size_t(band.width) * std::max(bandRows, 1);
    band.data.reserve(bandSize);
    int top = 0;
    const auto pass = [&] {
        band.height = int(band.data.size() / size_t(band.width));
        if (band.height > 0) onBand(top, band);
        top += band.height;
        band.data.clear();
    };
    RowHalver halver(width, halvings, band.data);
    const auto add = [&](std::span<const Pixel> row) {
        halver.Add(row);
        if (band.data.size() >= bandSize) pass();
    };
    if (passes == 1) {
        std::vector<Pixel> row(width);
        for (int y = 0; y < height; ++y) {
            reader.ReadRow(row.data());
            add(row);
        }
    } else {
        std::vector<Pixel> whole(size_t(width) * height);
        reader.ReadAll(whole.data());
        for (int y = 0; y < height; ++y) add(std::span(whole).subspan(size_t(y) * width, width));
    }
    pass();
}

int Pixels::Halvings(int width, int height, int most) {
    int halvings = 0;
    while (halvings < most && (width >> halvings) % 2 == 0 && (height >> halvings) % 2 == 0) ++halvings;
    return halvings;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, data.data(), 0)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

}  // namespace Inkvale
