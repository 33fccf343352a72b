/*
 * Passes the editor's ad settings to a field visitor under fixed names, and turns the
 * supportedModules mask into a list of modules.
 */
#include "foundation/ads/editor/AdvertisingEditorSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void VideoSettings::Fields(FieldVisitor& visit) {
    visit("fullScreenAdDuration", fullScreenAdDuration);
    visit("interstitialCloseButtonDelay", interstitialCloseButtonDelay);
    visit("shouldUseUnscaledDeltaTime", shouldUseUnscaledDeltaTime);
}

void AdvertisingEditorSettings::Fields(FieldVisitor& visit) {
    visit("supportedModules", supportedModules);
    visit("customBannerSettings", customBannerSettings);
    visit("videoSettings", videoSettings);
    visit("interstitialModuleSettings", interstitialModuleSettings);
    visit("rewardedVideoModuleSettings", rewardedVideoModuleSettings);
}

// The order is fixed here, not by the mask: banner, interstitial, rewarded video. The editor's
// service creates and initializes its modules in this order.
std::vector<AdModule> AdvertisingEditorSettings::SupportedModules() const {
    std::vector<AdModule> modules;
    for (const AdModule adModule : {customBannerSettings.ModuleType(), interstitialModuleSettings.ModuleType(),
                                    rewardedVideoModuleSettings.ModuleType()}) {
        // One shared bit is enough, and a mask of 0 gives an empty list.
        if ((supportedModules & static_cast<int>(adModule)) != 0) modules.push_back(adModule);
    }
    return modules;
}

}  // namespace Inkvale
