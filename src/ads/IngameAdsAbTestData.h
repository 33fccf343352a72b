#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "foundation/data/AdModule.h"
#include "foundation/data/IAbTestData.h"

namespace Inkvale {

/// Cooldowns of interstitials, in seconds: the sequence once, and then the cycle for ever.
struct InterstitialDynamicSettings {
    void Fields(FieldVisitor& visit);

    std::vector<float> Sequence{0.0f, 30.0f, 45.0f};
    std::vector<float> Cycled{0.0f};
};

/// The built-in switches, level gates and cooldowns of advertising. Times are in seconds.
class IngameAdsAbTestData final : public Object, public IAbTestData {
public:
    static constexpr std::string_view AbTestKey = "AdsSettings";

    void Fields(FieldVisitor& visit) override;

    OrderedMap<AdModule, float> advertisingAvailabilityEventInfo{
        {AdModule::RewardedVideo, 10.0f}, {AdModule::Interstitial, 15.0f}, {AdModule::Banner, 5.0f}};
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 1;
    float delayBetweenInterstitials = 30.0f;
    int matchesBetweenInterstitials = 0;
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterResult = true;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 30.0f;
    bool isNeedShowSettingsOpenInterstitials = true;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = true;
    bool isNeedShow9ChestInterstitial = false;
    bool isNeedShowInterstitialBetweenLevelSegments = false;
    float interstitialCooldownAfterVideo = 30.0f;
    bool isDelayBetweenInterstitialsAfterBackgroundEnabled = true;
    bool isNeedInterstitialsBetweenLevels = true;
    bool isInterstitialCooldownDynamic = false;
    bool isNeedShowInterstitialAfterSegment = false;
    InterstitialDynamicSettings dynamicInterstitialSettings;
};

}  // namespace Inkvale
