#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Inkvale {

struct Pixels;

enum class TextureFormat {
    /// Premultiplied RGBA.
    Color,
    /// One byte a texel, drawn as a distance field: see `MeshVertex::edge`.
    Distance,
};

/// A picture to draw from; its texture coordinates run from the top left. It needs no GL context: the device uploads
/// it when it is first drawn and again after a change.
class Texture {
public:
    struct Sampling {
        bool repeats = false;
        bool hasMipmaps = false;
        /// Lets it be drawn without blending.
        bool isOpaque = false;
    };

    /// Blank, and kept in memory so that it can be written. Only its rows from the top down to a little below the
    /// lowest one written are held, in memory and in the device's copy; a drawing must sample no lower.
    Texture(int width, int height, TextureFormat format);
    Texture(const Pixels& premultiplied, Sampling sampling);
    /// The file is read only when drawn, and the device may drop the texels again while they are not in use.
    Texture(std::filesystem::path file, int width, int height, Sampling sampling);
    Texture(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    Sampling SamplingMode() const { return sampling; }

    /// The premultiplied texels of a rectangle, read anew from the file. Raises for a texture that has no file.
    Pixels Read(int x, int y, int columns, int rows) const;

    /// Replaces a rectangle with tightly packed rows, top row first. Raises when it does not lie inside.
    void Write(int x, int y, int columns, int rows, std::span<const uint8_t> bytes);

    /// Of a texture in memory: how many rows from the top it holds, the others all 0.
    int HeldRows() const;

    /// Keeps the texels where they are, so coordinates between 0 and 1 must be worked out anew.
    void Resize(int newWidth, int newHeight);

private:
    friend class Backdrop;
    friend class TextureCache;

    int BytesPerTexel() const { return format == TextureFormat::Color ? 4 : 1; }
    /// Holds at least so many rows, in whole bands, up to the height.
    void HoldRows(int rows);

    int width;
    int height;
    TextureFormat format = TextureFormat::Color;
    Sampling sampling;
    std::filesystem::path file;
    std::vector<uint8_t> texels;
    /// Counts the changes. The device holds it weakly, and so also learns when the texture is gone.
    std::shared_ptr<int> revision = std::make_shared<int>(0);
};

}  // namespace Inkvale
