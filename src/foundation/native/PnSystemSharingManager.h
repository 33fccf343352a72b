#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Inkvale {

class Texture;

/// The system's sharing sheet, which this platform does not offer.
class PnSystemSharingManager {
public:
    static void Share(std::string_view text, std::string_view imagePath, std::string_view link) {}
    static void Share(std::string_view text, const Texture& texture, std::string_view link) {}
    static void Share(std::string_view text, std::span<const std::uint8_t> image, int width, int height,
                      std::string_view link) {}
};

}  // namespace Inkvale
