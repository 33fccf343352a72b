#pragma once

#include <string_view>

#include "foundation/native/splash/ISplashHelper.h"

namespace Inkvale {

/// Sizes the splash picture as the app's manifest tells the system to.
class SplashHelperAndroid final : public ISplashHelper {
public:
    static constexpr std::string_view SplashPath = "splash/splash";
    static constexpr std::string_view GetMetaDataMethodName = "UtilitiesGetMetaDataInt";
    static constexpr const char* SplashMetaDataKey = "inkvale.splash-mode";

    Vector2 SplashSize() override { return splashSize; }
    Ref<Sprite> LoadSplash() override;
    void UnloadSplash(Sprite*) override {}

private:
    Vector2 splashSize;
};

}  // namespace Inkvale
