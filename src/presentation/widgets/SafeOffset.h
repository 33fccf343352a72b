#pragma once

#include "engine/render/Screen.h"

namespace Inkvale {

/// The share of the screen's height, from its top, that content should keep clear of.
namespace SafeOffset {

inline float GetSafeTopRatio() {
    return 1.0f - Screen::SafeArea().YMax() / Screen::Size().y;
}

inline float GetSafeTopWithBannerRatio() {
    constexpr float BannerPixels = 180.0f;
    return GetSafeTopRatio() + BannerPixels / Screen::Size().y;
}

}  // namespace SafeOffset

}  // namespace Inkvale
