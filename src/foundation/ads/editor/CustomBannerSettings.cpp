/*
 * Passes the banner settings to a field visitor and works out the screen density that the layout
 * uses.
 */
#include "foundation/ads/editor/CustomBannerSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CustomBannerSettings::Fields(FieldVisitor& visit) {
    AdModuleSettings::Fields(visit);
    visit("sizeType", sizeType);
    visit("position", position);
    visit("customBannerSize", customBannerSize);
    visit("useNotchArea", useNotchArea);
    visit("notchAreaSize", notchAreaSize);
    visit("useHomeButtonArea", useHomeButtonArea);
    visit("homeButtonAreaSize", homeButtonAreaSize);
    visit("currentDeviceDPI", currentDeviceDPI);
    visit("customDeviceDPI", customDeviceDPI);
}

int CustomBannerSettings::CurrentDeviceDPI() const {
    if (currentDeviceDPI != DeviceDPI::Custom && currentDeviceDPI != DeviceDPI::None)
        return static_cast<int>(currentDeviceDPI);
    // Custom and None both end here, and the enum's 465 for Custom is not used as a density: with
    // customDeviceDPI at 0 the result is 463, from IphoneX.
    return customDeviceDPI != 0 ? customDeviceDPI : static_cast<int>(DeviceDPI::IphoneX);
}

}  // namespace Inkvale
