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

void Pixels::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, data.data(), 0)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

}  // namespace Inkvale
