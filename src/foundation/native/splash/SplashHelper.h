#pragma once

#include "foundation/native/splash/SplashHelperAndroid.h"

namespace Inkvale {

/// The splash helper of the platform that the game is built for.
class SplashHelper final : public ISplashHelper {
public:
    Vector2 SplashSize() override { return splashHelperImplementor.SplashSize(); }
    Ref<Sprite> LoadSplash() override { return splashHelperImplementor.LoadSplash(); }
    void UnloadSplash(Sprite* splash) override { splashHelperImplementor.UnloadSplash(splash); }

private:
    SplashHelperAndroid splashHelperImplementor;
};

}  // namespace Inkvale
