#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// Gives the loader screen the picture that continues the system's splash screen.
class ISplashHelper {
public:
    virtual ~ISplashHelper() = default;

    /// In screen pixels; zero until a picture has been loaded.
    virtual Vector2 SplashSize() = 0;
    /// Null when the game has none.
    virtual Ref<Sprite> LoadSplash() = 0;
    virtual void UnloadSplash(Sprite* splash) = 0;
};

}  // namespace Inkvale
