/*
 * Holds the texels of textures made in memory, and just the path and size of those that come from
 * a file. Blank textures start with one band of rows and grow downwards as Write reaches lower.
 * Write and Resize raise the revision count, by which the holders of a weak pointer to it notice
 * that their copy is out of date.
 */
#include "engine/render/Texture.h"

#include "engine/render/Pixels.h"

namespace Inkvale {

namespace {

/// A blank texture holds its rows in bands of this many, as far down as it has been written.
constexpr int BandRows = 64;

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) : width(width), height(height), format(format) {
    HoldRows(1);
}

Texture::Texture(const Pixels& premultiplied, Sampling sampling)
    : width(premultiplied.width), height(premultiplied.height), sampling(sampling) {
    const auto* first = reinterpret_cast<const uint8_t*>(premultiplied.data.data());
    // The format is still the default Color, so this takes four bytes a pixel, matching u8vec4.
    texels.assign(first, first + premultiplied.data.size() * BytesPerTexel());
}

Texture::Texture(std::filesystem::path file, int width, int height, Sampling sampling)
    : width(width), height(height), sampling(sampling), file(std::move(file)) {}

Pixels Texture::Read(int x, int y, int columns, int rows) const {
    // Decodes the whole file at each call, however small the rectangle.
    const Pixels whole = Pixels::LoadPng(file);
    Pixels part{.width = columns, .height = rows, .data = {}};
    for (int row = y; row < y + rows; ++row) {
        for (int column = x; column < x + columns; ++column) part.data.push_back(whole.At(column, row));
    }
    return part;
}

void Texture::Write(int x, int y, int columns, int rows, std::span<const uint8_t> bytes) {
    const std::ptrdiff_t stride = std::ptrdiff_t(columns) * BytesPerTexel();
    // Checked before anything changes, so a refused write leaves the texels and the revision
    // alone.
    if (!file.empty() || std::min({x, y, columns, rows}) < 0 || x + columns > width || y + rows > height ||
        std::ssize(bytes) < stride * rows) {
        throw std::out_of_range("The rectangle cannot be written to this texture");
    }
    // The row below too, which a filtered drawing of the lowest row reads.
    HoldRows(y + rows + 1);
    for (int row = 0; row < rows; ++row) {
        const std::ptrdiff_t texel = std::ptrdiff_t(y + row) * width + x;
        std::copy_n(bytes.data() + row * stride, stride, texels.data() + texel * BytesPerTexel());
    }
    ++*revision;
}

int Texture::HeldRows() const {
    // A width of 0 would otherwise divide by zero.
    return width > 0 ? int(texels.size() / (size_t(width) * BytesPerTexel())) : 0;
}

void Texture::HoldRows(int rows) {
    // Rounds up to whole bands: 65 rows become (65 + 63) / 64 * 64 = 128, or 100 if the height is
    // 100.
    const int held = std::min((rows + BandRows - 1) / BandRows * BandRows, height);
    // Rows are stored from the top at full width, so growing leaves the old ones in place and adds
    // zeroed ones below. It never shrinks.
    if (held > HeldRows()) texels.resize(size_t(width) * held * BytesPerTexel());
}

void Texture::Resize(int newWidth, int newHeight) {
    // A texture with a file holds no texels here, so just its size changes.
    const int heldRows = file.empty() ? std::min(HeldRows(), newHeight) : 0;
    std::vector<uint8_t> resized(size_t(newWidth) * heldRows * BytesPerTexel());
    for (int row = 0; row < heldRows; ++row) {
        // Row by row, because the stride changes with the width. Columns beyond the new width are
        // cut off, and added ones stay 0.
        std::copy_n(texels.data() + std::ptrdiff_t(row) * width * BytesPerTexel(),
                    std::min(width, newWidth) * BytesPerTexel(),
                    resized.data() + std::ptrdiff_t(row) * newWidth * BytesPerTexel());
    }
    texels = std::move(resized);
    width = newWidth;
    height = newHeight;
    ++*revision;
}

}  // namespace Inkvale
