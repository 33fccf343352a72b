/*
 * Shows cross-promotion interstitials and keeps two stored values: how many were requested and
 * when the first of them appeared. The count is refreshed before it is raised, and the show report
 * then records the time.
 */
#include "foundation/ads/controllers/CrossPromoController.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

namespace {

constexpr std::string_view TimesShownKey = "interstitialTimesShown";
constexpr std::string_view FirstShownKey = "interstitialFirstShown";
constexpr std::int64_t SecondsPerDay = 86400;

int UnixNow() {
    return static_cast<int>((DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
}

}  // namespace

int CrossPromoController::CountInterstitialShownPerDay() {
    return CustomPreferenceStore::GetInt(TimesShownKey);
}

int CrossPromoController::FirstInterstitialShownDataInSeconds() {
    return CustomPreferenceStore::GetInt(FirstShownKey, -1);
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // Widened to 64 bits before subtracting. With the first show at 1000000, the count survives at
    // 1086400 and is reset from 1086401. While no time is stored, the -1 makes each call reset it.
    if (std::int64_t{UnixNow()} - FirstInterstitialShownDataInSeconds() > SecondsPerDay)
        CustomPreferenceStore::SetInt(TimesShownKey, 0);
}

// Const, yet it may write to the preference store. The count does not affect the answer.
bool CrossPromoController::IsInterstitialAvailable() const {
    UpdateInterstitialDailyData();
    return HasAvailableService();
}

void CrossPromoController::ShowInterstitial(const std::string& placement, AdCallback callback) {
    if (isShowing || !IsInterstitialAvailable()) return callback(AdActionResultType::NotAvailable);
    advertisingPlacement = placement;
    advertisingHideCallback = std::move(callback);
    CustomPreferenceStore::SetInt(TimesShownKey, CountInterstitialShownPerDay() + 1);
    isShowing = true;
    FindAvailable().As<CrossPromoModuleImplementor>()->ShowInterstitial();
}

void CrossPromoController::AdvertisingService_OnAdShow(const AdReport& report) {
    AdvertisingController::AdvertisingService_OnAdShow(report);
    // A count of 1 marks the first of a new period.
    if (CountInterstitialShownPerDay() == 1) CustomPreferenceStore::SetInt(FirstShownKey, UnixNow());
}

}  // namespace Inkvale
