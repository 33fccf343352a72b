/*
 * Finds the splash sprite and works out its screen size from the mode in the app's metadata;
 * SplashSize then returns that size.
 */
#include "foundation/native/splash/SplashHelperAndroid.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "foundation/native/Utilities.h"
#include "foundation/native/splash/SplashHelperUtility.h"

namespace Inkvale {

Ref<Sprite> SplashHelperAndroid::LoadSplash() {
    const Ref<Sprite> splash = Assets::Find<Sprite>(SplashPath);
    // Leaves before the Java call, so splashSize keeps its former value.
    if (!splash) return nullptr;
    const int mode = PnAndroidJavaSingletone<Utilities>::CallStatic<int>(GetMetaDataMethodName, {SplashMetaDataKey});
    splashSize = SplashHelperUtility::CalculateSplashSize(splash->PixelSize(), mode);
    return splash;
}

}  // namespace Inkvale
