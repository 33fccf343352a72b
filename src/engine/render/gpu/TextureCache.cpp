#include "engine/render/gpu/TextureCache.h"

#include <algorithm>
#include <bit>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"

namespace Inkvale {
namespace {

/// As many as the gaps between the sprites of an atlas allow, counted from the page's full size.
constexpr int SmallerMipLevels = 2;
/// 64 rows of a page 1024 texels wide take 256 KiB.
constexpr int UploadBandRows = 64;

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) glDeleteTextures(1, &copy.name);
}

void TextureCache::Bind(const Texture& texture) {
    Copy& copy = copies[&texture];
    // Storage is fixed once made, so a texture that has changed its size, or another one at the same address, gets a
    // new name.
    const bool keepsStorage =
        copy.name && !copy.source.expired() && copy.width == texture.width && copy.height == texture.height;
    if (!keepsStorage) {
        glDeleteTextures(1, &copy.name);
        glGenTextures(1, &copy.name);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!keepsStorage || copy.revision != *texture.revision) {
        copy.fileBytes = Upload(texture, !keepsStorage);
        copy.source = texture.revision;
        copy.revision = *texture.revision;
        copy.width = texture.width;
        copy.height = texture.height;
    }
    copy.lastFrame = frame;
}

void TextureCache::SetSkippedLevels(int levels) {
    if (std::exchange(skippedLevels, levels) == levels) return;
    std::erase_if(copies, [](const auto& entry) {
        const bool isFile = entry.second.fileBytes > 0;
        if (isFile) glDeleteTextures(1, &entry.second.name);
        return isFile;
    });
}

size_t TextureCache::Upload(const Texture& texture, bool makesStorage) const {
    const bool isFile = !texture.file.empty();
    const int skipped = isFile ? Pixels::Halvings(texture.width, texture.height, skippedLevels) : 0;
    const int width = texture.width >> skipped;
    const int height = texture.height >> skipped;
    if (width == 0 || height == 0) return 0;

    // Blending two levels would double the software renderer's cost for each pixel.
    const int smallerLevels = texture.sampling.hasMipmaps ? std::max(SmallerMipLevels - skipped, 0) : 0;
    const int levels = std::min(1 + smallerLevels, int(std::bit_width(unsigned(std::max(width, height)))));
    const bool isColor = texture.format == TextureFormat::Color;
    if (makesStorage) {
        // Made whole at once: storage for the first level alone would be made again for the smaller ones.
        glTexStorage2D(GL_TEXTURE_2D, levels, isColor ? GL_RGBA8 : GL_R8, width, height);
        const GLint wrap = texture.sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = isColor ? GL_RGBA : GL_RED;
    if (isFile) {
        // A band at a time, so that the page is never whole in memory beside the renderer's copy.
        Pixels::ReadPngBands(
            texture.file, skipped, UploadBandRows,
            [&](int readWidth, int readHeight) {
                if (readWidth != width || readHeight != height) {
                    throw std::runtime_error(
                        fmt::format("{} has changed since the game started", texture.file.string()));
                }
            },
            [&](int top, const Pixels& band) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, band.height, layout, GL_UNSIGNED_BYTE,
                                band.data.data());
            });
    } else {
        const int rows = texture.HeldRows();
        if (rows > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, layout, GL_UNSIGNED_BYTE, texture.texels.data());
    }
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return isFile ? size_t(width) * height * sizeof(Pixels::Pixel) : 0;
}

void TextureCache::EndFrame() {
    std::erase_if(copies, [](const auto& entry) {
        const bool isDead = entry.second.source.expired();
        if (isDead) glDeleteTextures(1, &entry.second.name);
        return isDead;
    });
    // Oldest first, until the files' copies fit: a program that draws seldom, such as the driver taking a picture
    // now and then, may have drawn several new pages in one frame.
    const size_t budget = fileBudget >> (2 * skippedLevels);
    size_t fileBytes = 0;
    std::vector<std::pair<uint64_t, const Texture*>> files;
    for (const auto& [texture, copy] : copies) {
        fileBytes += copy.fileBytes;
        if (copy.fileBytes && copy.lastFrame < frame) files.emplace_back(copy.lastFrame, texture);
    }
    std::sort(files.begin(), files.end());
    for (const auto& [lastFrame, texture] : files) {
        if (fileBytes <= budget) break;
        const auto found = copies.find(texture);
        fileBytes -= found->second.fileBytes;
        glDeleteTextures(1, &found->second.name);
        copies.erase(found);
    }
    ++frame;
}

size_t TextureCache::FileBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, copy] : copies) bytes += copy.fileBytes;
    return bytes;
}

}  // namespace Inkvale
