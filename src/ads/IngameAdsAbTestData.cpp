/*
 * Supplies the built-in values of the advertising test data and names its fields for a visitor.
 * Defaults come from two places: the initializers in the class for its own members, and the
 * constructor for inherited ones. Fields then presents both sets as one flat list, with the
 * dynamic cooldowns as a nested group.
 */
#include "ads/IngameAdsAbTestData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void InterstitialDynamicSettings::Fields(FieldVisitor& visit) {
    // With the defaults, the cooldowns run 0, 30 and 45 seconds from Sequence, and after that 0
    // from Cycled each time.
    visit("Sequence", Sequence);
    visit("Cycled", Cycled);
}

// These members belong to the base, so they can be neither initialized in this class nor put in a
// member initializer list; assigning them in the body overrides what the base has set.
IngameAdsAbTestData::IngameAdsAbTestData() {
    minLevelForInterstitialShowing = 1;
    isNeedShowInterstitialAfterResult = true;
    delayBetweenInactivityInterstitials = 30.0f;
    isNeedShowSettingsOpenInterstitials = true;
    isNeedShowInGameRestartInterstitial = true;
    isNeedShow9ChestInterstitial = false;
    isNeedShowInterstitialAfterSegment = false;
}

// The inherited fields are listed here by hand, as no base Fields is called. A new field,
// inherited or not, needs its own line or the visitor never meets it.
void IngameAdsAbTestData::Fields(FieldVisitor& visit) {
    visit("advertisingAvailabilityEventInfo", advertisingAvailabilityEventInfo);
    visit("minLevelForBannerShowing", minLevelForBannerShowing);
    visit("minLevelForInterstitialShowing", minLevelForInterstitialShowing);
    visit("delayBetweenInterstitials", delayBetweenInterstitials);
    visit("matchesBetweenInterstitials", matchesBetweenInterstitials);
    visit("isNeedShowInterstitialBeforeResult", isNeedShowInterstitialBeforeResult);
    visit("isNeedShowInterstitialAfterResult", isNeedShowInterstitialAfterResult);
    visit("isNeedShowInterstitialAfterBackground", isNeedShowInterstitialAfterBackground);
    visit("isNeedShowInactivityInterstitial", isNeedShowInactivityInterstitial);
    visit("delayBetweenInactivityInterstitials", delayBetweenInactivityInterstitials);
    visit("isNeedShowSettingsOpenInterstitials", isNeedShowSettingsOpenInterstitials);
    visit("isNeedShowSettingsCloseInterstitials", isNeedShowSettingsCloseInterstitials);
    visit("isNeedShowGalleryOpenInterstitials", isNeedShowGalleryOpenInterstitials);
    visit("isNeedShowGalleryCloseInterstitials", isNeedShowGalleryCloseInterstitials);
    visit("isNeedShowInGameRestartInterstitial", isNeedShowInGameRestartInterstitial);
    visit("isNeedShow9ChestInterstitial", isNeedShow9ChestInterstitial);
    visit("isNeedShowInterstitialBetweenLevelSegments", isNeedShowInterstitialBetweenLevelSegments);
    visit("interstitialCooldownAfterVideo", interstitialCooldownAfterVideo);
    visit("isDelayBetweenInterstitialsAfterBackgroundEnabled", isDelayBetweenInterstitialsAfterBackgroundEnabled);
    // CustomPlacementsHolder reads this one to decide whether the placement between sublevels is
    // available.
    visit("isNeedInterstitialsBetweenLevels", isNeedInterstitialsBetweenLevels);
    visit("isInterstitialCooldownDynamic", isInterstitialCooldownDynamic);
    visit("isNeedShowInterstitialAfterSegment", isNeedShowInterstitialAfterSegment);
    visit("dynamicInterstitialSettings", dynamicInterstitialSettings);
}

}  // namespace Inkvale
