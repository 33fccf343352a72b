#include "engine/render/Pixels.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Inkvale {

Pixels Pixels::LoadPng(const std::filesystem::path& file) {
    Pixels pixels;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &pixels.width, &pixels.height, nullptr, 4), stbi_image_free);
    if (!bytes) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), stbi_failure_reason()));
    const auto* first = reinterpret_cast<const Pixel*>(bytes.get());
    pixels.data.assign(first, first + size_t(pixels.width) * pixels.height);
    return pixels;
}

Pixels Pixels::Halved() const {
    if (width % 2 || height % 2) throw std::invalid_argument("Only a picture of even sides can be halved");
    Pixels half{width / 2, height / 2, std::vector<Pixel>(data.size() / 4)};
    for (int y = 0; y < half.height; ++y) {
        const Pixel* above = &data[size_t(2 * y) * width];
        const Pixel* below = above + width;
        for (int x = 0; x < half.width; ++x) {
            const glm::uvec4 sum = glm::uvec4(above[2 * x]) + glm::uvec4(above[2 * x + 1]) + glm::uvec4(below[2 * x]) +
                                   glm::uvec4(below[2 * x + 1]);
            half.data[size_t(y) * half.width + x] = Pixel((sum + 2u) / 4u);
        }
    }
    return half;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, data.data(), 0)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

}  // namespace Inkvale
