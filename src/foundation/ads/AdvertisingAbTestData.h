#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdModule.h"
#include "foundation/data/IAbTestData.h"
#include "foundation/data/IAbTestRewardSettingsData.h"
#include "foundation/data/IAdvertisingAbTestData.h"

namespace Inkvale {

/// The values of the predefined rules, with the ad module's own defaults. Times are in seconds.
class IInGameAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    OrderedMap<AdModule, float> advertisingAvailabilityEventInfo{
        {AdModule::RewardedVideo, 10.0f}, {AdModule::Interstitial, 15.0f}, {AdModule::Banner, 5.0f}};
    /// The player's level must be above these.
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 0;
    float delayBetweenInterstitials = 30.0f;
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 60.0f;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = true;
    bool isNeedShowInterstitialAfterSegment = true;
};

class DefaultAdvertisingTestData final : public IInGameAdvertisingAbTestData {};

/// How often an interstitial for another of the makers' games may come.
class ICrossPromoAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    int xPromoIntersititalPresentationOffset = 0;
    int xPromoInterstitialMaxPerDay = 0;
    int xPromoFirstInterstitialShowNumber = 0;
};

}  // namespace Inkvale
