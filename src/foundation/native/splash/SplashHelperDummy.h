#pragma once

#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/native/splash/ISplashHelper.h"

namespace Inkvale {

/// For a platform with no splash screen, where asking for one is a mistake.
class SplashHelperDummy final : public ISplashHelper {
public:
    Vector2 SplashSize() override { throw NotImplementedException(); }
    Ref<Sprite> LoadSplash() override { throw NotImplementedException(); }
    void UnloadSplash(Sprite*) override { throw NotImplementedException(); }
};

}  // namespace Inkvale
