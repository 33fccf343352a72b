#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Inkvale {

/// An RGBA picture in memory, top row first.
struct Pixels {
    using Pixel = glm::u8vec4;

    /// Both raise when the file cannot be read or written. Reading halves the picture up to `halvings` times, each
    /// pixel the rounded mean of four, as far as both sides stay even (see `Halvings`). It goes a few rows at a time,
    /// so that only the halved picture is ever whole in memory, unless the file is interlaced.
    static Pixels LoadPng(const std::filesystem::path& file, int halvings = 0);
    /// Reads it as `LoadPng` does, but hands its rows on, once halved, in bands of up to `bandRows` from the top, the
    /// last one shorter, so that no more than a band is ever whole. `onSize` comes first, with the halved size.
    static void ReadPngBands(const std::filesystem::path& file, int halvings, int bandRows,
                             const std::function<void(int width, int height)>& onSize,
                             const std::function<void(int top, const Pixels& band)>& onBand);
    void SavePng(const std::filesystem::path& file) const;

    /// How many of `most` halvings a picture of that size takes before a side would become odd.
    static int Halvings(int width, int height, int most);

    Pixel At(int x, int y) const { return data.at(size_t(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

}  // namespace Inkvale
