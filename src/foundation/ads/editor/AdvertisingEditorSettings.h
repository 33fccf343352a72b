/*
 * Holds what the editor's ad service needs to imitate ads: which modules are on, the settings of
 * each format, and the timing of full-screen ads.
 */
#pragma once

#include "foundation/ads/editor/CustomBannerSettings.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

struct VideoSettings {
    void Fields(FieldVisitor& visit);

    float fullScreenAdDuration = 15;
    float interstitialCloseButtonDelay = 5;
    bool shouldUseUnscaledDeltaTime = false;
};

/// The settings of the editor's ad service.
class AdvertisingEditorSettings final : public AssetSingleton<AdvertisingEditorSettings> {
public:
    void Fields(FieldVisitor& visit) override;

    std::vector<AdModule> SupportedModules() const;

    /// Flags of AdModule.
    int supportedModules = 7;
    // The editor's modules keep references to these settings, so this object must outlive them.
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;
};

}  // namespace Inkvale
