/*
 * Scales a picture to the screen with its proportions kept, by dividing both sides by one number.
 */
#include "foundation/native/splash/SplashHelperUtility.h"

#include "engine/render/Screen.h"
#include "foundation/diagnostics/NotImplementedException.h"

namespace Inkvale {

Vector2 SplashHelperUtility::CalculateSplashSize(Vector2 textureSize, int splashType) {
    const Vector2 ratio = textureSize / Screen::Size();
    switch (splashType) {
        // Shrinks to fit but does not enlarge: 2000x1000 on a 1000x1000 screen has ratios 2 and 1
        // and becomes 1000x500, while 500x250 stays as it is.
        case 0: return textureSize / std::max({ratio.x, ratio.y, 1.0f});
        // Fits in both directions: 500x250 on that screen is divided by 0.5 and grows to 1000x500.
        case 1: return textureSize / std::max(ratio.x, ratio.y);
        // Covers the whole screen and may overhang: 500x250 is divided by 0.25 and becomes
        // 2000x1000.
        case 2: return textureSize / std::min(ratio.x, ratio.y);
        default: throw NotImplementedException(fmt::format("Splash type with value {} not implemented!", splashType));
    }
}

}  // namespace Inkvale
