#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Texture.h"

namespace Inkvale::Framework {

INKVALE_ENUM(PlatformSplashOrientation, Universal = 0, Portrait = 1, Landscape = 2);

/// One slot for a splash picture on a target platform.
struct PlatformSplash {
    bool HasFixedSize() const { return width >= 1 && height >= 1; }
    /// "Phone (1080x1920, Portrait)", without the pieces that say nothing.
    std::string ToString() const;

    const std::string description;
    const std::string serializedPropertyName;
    const int width = 0;
    const int height = 0;
    const PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal;
    const int targetDevice = 0;
    std::shared_ptr<const Texture> texture;
};

}  // namespace Inkvale::Framework
