#pragma once

#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace Inkvale {

/// An RGBA picture in memory, top row first.
struct Pixels {
    using Pixel = glm::u8vec4;

    /// Both raise when the file cannot be read or written.
    static Pixels LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel At(int x, int y) const { return data.at(size_t(y) * width + x); }
    /// Half as wide and high, each pixel the mean of four. Raises unless both sides are even.
    Pixels Halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

}  // namespace Inkvale
