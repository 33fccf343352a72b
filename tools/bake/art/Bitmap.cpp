/*
 * Edits premultiplied texels in place or by copy, and writes them out as PNG. Rows lie tightly one
 * after another, which lets EncodePng treat the vector as plain bytes. Encoding filters the rows,
 * deflates them and wraps the result in chunks; the colours are written as they stand, still
 * premultiplied.
 */
#include "bake/art/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string_view>

#include <zlib.h>

namespace Inkvale {

// The corners are half-open and may lie outside: from -2 to size + 2 adds a margin of 2. A new
// bitmap starts transparent, so only the overlap is copied.
Bitmap Bitmap::Crop(glm::ivec2 from, glm::ivec2 to) const {
    Bitmap part(to - from);
    for (int y = std::max(from.y, 0); y < std::min(to.y, size.y); ++y) {
        for (int x = std::max(from.x, 0); x < std::min(to.x, size.x); ++x) part.At(x - from.x, y - from.y) = At(x, y);
    }
    return part;
}

// Nothing is clipped, so the target needs `bleed` texels of room on each side of the sprite, and
// the source at least one texel. Clamping y repeats the first and last rows, which also fills the
// corners.
void Bitmap::Paste(const Bitmap& source, glm::ivec2 at, int bleed) {
    for (int y = -bleed; y < source.size.y + bleed; ++y) {
        const Texel* from = &source.At(0, std::clamp(y, 0, source.size.y - 1));
        Texel* to = &At(at.x, at.y + y);
        std::fill_n(to - bleed, bleed, from[0]);
        std::copy_n(from, source.size.x, to);
        std::fill_n(to + source.size.x, bleed, from[source.size.x - 1]);
    }
}

std::pair<glm::ivec2, glm::ivec2> Bitmap::DrawnBounds() const {
    // Starts as an inverted box, which stays inverted if no texel is drawn. The far corner is
    // exclusive: a lone texel at 3, 5 gives 3, 5 and 4, 6.
    glm::ivec2 from = size, to(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            from = {std::min(from.x, x), std::min(from.y, y)};
            to = {std::max(to.x, x + 1), y + 1};
        }
    }
    return {from, to};
}

// Finds how far the outline covers each texel by stamping a disc around the shape's edge texels,
// then lays the colour underneath the art.
void Bitmap::AddOutline(float width, glm::vec3 color) {
    const auto isSolid = [&](int x, int y) { return x >= 0 && y >= 0 && x < size.x && y < size.y && At(x, y).a > 127; };
    std::vector<float> cover(texels.size());
    // The radius below is at most width + 1, so this square holds the whole disc.
    const int reach = int(width) + 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!isSolid(x, y)) continue;
            cover[y * size.x + x] = 1;
            // A texel with solid neighbours on all four sides is not on the edge, and its disc can
            // be spared.
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) continue;
            // How much of an edge texel is covered tells where in it the edge runs.
            const float radius = width + At(x, y).a / 255.f;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size.y - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size.x - 1); ++u) {
                    float& most = cover[v * size.x + u];
                    // Cover falls from 1 to 0 over the last texel. With width 2 and an opaque edge
                    // texel the radius is 3: a distance of 2 gives 1, 2.5 gives 0.5 and 3 gives 0.
                    // Discs overlap by maximum, not by sum.
                    most = std::max(most, std::min(radius - std::hypot(float(u - x), float(v - y)), 1.f));
                }
            }
        }
    }
    for (size_t i = 0; i < texels.size(); ++i) {
        const glm::vec4 over = texels[i];
        // The outline only fills what the art lets through: alpha 128 under full cover becomes 128
        // + 127 = 255.
        texels[i] = glm::round(over + glm::vec4(color, 255) * cover[i] * (1 - over.a / 255));
    }
}

void Bitmap::Desaturate() {
    // The weights add up to 256, so white stays 255, and a premultiplied grey never exceeds its
    // alpha.
    for (Texel& texel : texels)
        texel.r = texel.g = texel.b = uint8_t((texel.r * 77 + texel.g * 150 + texel.b * 29) >> 8);
}

namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(value >> shift));
}

// The checksum covers type and data but not the length, hence `start`. The pointer is taken after
// the appends, which may move the string's buffer.
void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.append(type).append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + start);
    AppendBigEndian(png, uint32_t(crc32(crc32(0, nullptr, 0), bytes, uInt(png.size() - start))));
}

// Ties go to left, then up, then upper left, and a decoder depends on that order. For left 10, up
// 20, upper left 10 the guess is 20, so up is chosen.
uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
    return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

/// Each row takes the filter whose output sums smallest as signed bytes, which usually deflates best.
std::string FilterRows(const uint8_t* pixels, int width, int height) {
    const size_t stride = size_t(width) * 4;
    // Stands in for the row above the first one, which PNG filters take as zero.
    const std::vector<uint8_t> zeros(stride, 0);
    std::string filtered;
    filtered.reserve((stride + 1) * height);
    std::array<std::string, 5> candidates;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + y * stride;
        const uint8_t* above = y > 0 ? row - stride : zeros.data();
        for (int filter = 0; filter < 5; ++filter) {
            std::string& out = candidates[filter];
            out.assign(1, char(filter));
            for (size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the texel to the left. Neighbours are
                // read from the unfiltered pixels, as a decoder has restored them by then.
                const int left = i >= 4 ? row[i - 4] : 0, up = above[i], upLeft = i >= 4 ? above[i - 4] : 0;
                const int predicted = filter == 1   ? left
                                      : filter == 2 ? up
                                      : filter == 3 ? (left + up) / 2
                                      : filter == 4 ? Paeth(left, up, upLeft)
                                                    : 0;
                // The difference wraps at 256: 5 - 250 is stored as 11, and 250 + 11 gives 5
                // again.
                out.push_back(char(uint8_t(row[i] - predicted)));
            }
        }
        const auto cost = [](const std::string& out) {
            long sum = 0;
            // Skips the leading filter number. A byte of 255 counts as -1, so it costs 1.
            for (size_t i = 1; i < out.size(); ++i) sum += std::abs(int(int8_t(out[i])));
            return sum;
        };
        filtered += *std::min_element(candidates.begin(), candidates.end(),
                                      [&](const std::string& a, const std::string& b) { return cost(a) < cost(b); });
    }
    return filtered;
}

}  // namespace

// Written with zlib at its best compression rather than a minimal encoder: the atlas pages are most of what ships.
std::string Bitmap::EncodePng() const {
    std::string header;
    AppendBigEndian(header, uint32_t(size.x));
    AppendBigEndian(header, uint32_t(size.y));
    header += {8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace

    const std::string rows = FilterRows(reinterpret_cast<const uint8_t*>(texels.data()), size.x, size.y);
    std::string deflated(compressBound(uLong(rows.size())), '\0');
    // Goes in as the buffer's capacity and comes out as the length written; compressBound covers
    // the worst case.
    uLongf deflatedSize = deflated.size();
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    deflated.resize(deflatedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", deflated);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace Inkvale
