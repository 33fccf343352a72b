/*
 * Decides when an interstitial may be offered, from the levels finished and the time since the
 * last video and interstitial closed. The constructor subscribes to the manager's hide event; each
 * closing writes its time to the preferences, where the later checks read it back.
 */
#include "ads/AdsLimiter.h"

#include "ads/IngameAdsAbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/utils/CommonUtility.h"
#include "foundation/ads/manager/AdvertisingManager.h"

namespace Inkvale {

namespace {

// With no date stored, the minimum date makes the wait look enormous, so it passes. Duration drops
// the sign: a stored time ten minutes ahead of the clock counts as 600 seconds.
double SecondsSince(std::string_view key) {
    return (DateTime::UtcNow() - StoredValues::Date(key).value_or(DateTime::MinValue())).Duration().TotalSeconds();
}

}  // namespace

AdsLimiter::AdsLimiter(IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService)
    : abTestService(abTestService), commonStatisticsService(commonStatisticsService) {
    AdvertisingManager::Instance()->OnAdHide.Add(this, &AdsLimiter::Instance_OnAdHide);
}

bool AdsLimiter::CanProposeInterstitial() const {
    return commonStatisticsService->LevelsFinishedCount() >= abTestService->AdsData().minLevelForInterstitialShowing;
}

bool AdsLimiter::IsEnoughTimePassed() const {
    return SecondsSince(PrefsKeys::Analytics::LastVideoWatchTime) >
               abTestService->AdsData().interstitialCooldownAfterVideo &&
           SecondsSince(PrefsKeys::Analytics::LastInterstitialWatchTime) > InterstitialCooldown();
}

void AdsLimiter::MarkVideoWatched() {
    CustomPreferenceStore::SetDateTime(PrefsKeys::Analytics::LastVideoWatchTime, DateTime::UtcNow());
}

void AdsLimiter::MarkInterstitialWatched() {
    CustomPreferenceStore::SetDateTime(PrefsKeys::Analytics::LastInterstitialWatchTime, DateTime::UtcNow());
    CustomPreferenceStore::SetInt(PrefsKeys::Analytics::InterstitialWatchCount, InterstitialsWatchedCount() + 1);
    // The count stored just above already includes this ad.
    if (UseCycleDynamicInterstitialsCooldown()) ++sessionCycleDataInterstitialsCount;
}

int AdsLimiter::InterstitialsWatchedCount() {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::InterstitialWatchCount);
}

bool AdsLimiter::UseCycleDynamicInterstitialsCooldown() const {
    // With a sequence of three, counts 1 to 3 still use entries 0 to 2, and count 4 is the first
    // to use the cycled list.
    return InterstitialsWatchedCount() > std::ssize(abTestService->AdsData().dynamicInterstitialSettings.Sequence);
}

// Gives the fixed delay unless the dynamic rhythm is on; then there is no wait before the first
// interstitial, and afterwards the stored count picks the list.
float AdsLimiter::InterstitialCooldown() const {
    const IngameAdsAbTestData& data = abTestService->AdsData();
    if (!data.isInterstitialCooldownDynamic) return data.delayBetweenInterstitials;
    if (InterstitialsWatchedCount() < 1) return 0.0f;
    const auto& [sequence, cycled] = data.dynamicInterstitialSettings;
    if (!UseCycleDynamicInterstitialsCooldown())
        return CommonUtility::SafeGet(sequence, InterstitialsWatchedCount() - 1);
    // The lower bound of 1 avoids a remainder by zero when the cycled list is empty.
    return CommonUtility::SafeGet(cycled,
                                  sessionCycleDataInterstitialsCount % std::max(static_cast<int>(cycled.size()), 1));
}

void AdsLimiter::Instance_OnAdHide(AdModule adModule, AdActionResultType) {
    if (adModule == AdModule::RewardedVideo) MarkVideoWatched();
    if (adModule == AdModule::Interstitial) MarkInterstitialWatched();
}

}  // namespace Inkvale
