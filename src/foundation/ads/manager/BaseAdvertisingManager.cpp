/*
 * Routes requests to show, hide or lock an ad to the controller of its module and passes the
 * controllers' reports on as the manager's own events. A request goes through the network check
 * and the placement rules before a controller sees it, and the locks take effect inside those
 * rules through MayShow. The banner follows a lasting wish, isNeedShowBanner: full-screen ads push
 * it aside, and RefreshBanner decides again after they close or fail, after a lock changes and
 * after a banner loads. Initialize has to run before the first request, since it fills the
 * controllers, the rules and the placements.
 */
#include "foundation/ads/manager/BaseAdvertisingManager.h"

#include "engine/base/TypeName.h"
#include "foundation/ads/placements/AdAvailabilityParameterType.h"
#include "foundation/ads/placements/AdPlacementBuilder.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/reachability/ReachabilityHandler.h"

namespace Inkvale {

namespace {

void LogUnknownModule(AdModule adModule) {
    CustomDebug::LogErrorFormat("{0} is not implemented!", adModule);
}

}  // namespace

BaseAdvertisingManager::BaseAdvertisingManager() {
    for (AdvertisingController* controller : std::initializer_list<AdvertisingController*>{
             &interstitialController, &rewardedVideoController, &bannerController, &crossPromoController}) {
        // The handlers are virtual, so a derived manager that overrides one receives these reports
        // through the same subscription. All four controllers share them, and the report's
        // adModule tells the sources apart.
        controller->OnAdRespond.Add(this, &BaseAdvertisingManager::Controller_OnAdRespond);
        controller->OnAdShow.Add(this, &BaseAdvertisingManager::Controller_OnAdShow);
        controller->OnAdHide.Add(this, &BaseAdvertisingManager::Controller_OnAdHide);
        controller->OnAdClick.Add(this, &BaseAdvertisingManager::Controller_OnAdClick);
    }
}

void BaseAdvertisingManager::Initialize(const IAdvertisingManagerSettings& settings) {
    std::vector<Ref<IAdvertisingService>> supported;
    for (const auto& service : settings.AdServices) {
        if (service->IsSupportedByCurrentPlatform()) supported.emplace_back(service);
    }
    interstitialController.Initialize(supported);
    bannerController.Initialize(supported);
    rewardedVideoController.Initialize(supported);
    crossPromoController.Initialize(supported);

    // Rules come before placements, and the game's own rules before the predefined placements,
    // because AddPlacement builds each placement from the library as it stands at that moment.
    // Both Fill functions are virtual, so a derived manager adds its entries here.
    FillPreDefinedAvailabilityParameters();
    availabilityParametersLib.Add(settings.AdAvailabilityParameters);
    FillPreDefinedPlacements();
    for (const AdPlacementModel& model : settings.AdvertisingPlacements) AddPlacement(model);
    // The services start last, when the controllers and the placements are ready for the first
    // loaded ads. The qualified name is needed because this class's own Initialize hides the
    // inherited one.
    ServicesInitializer::Initialize({supported.begin(), supported.end()});
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule adModule, const std::string& placementName,
                                               AdCallback callback) {
    // A banner request skips the checks below so that the wish and the placement are recorded even
    // when nothing can be shown yet. The callback is copied, not moved, because it is used again
    // further down.
    if (adModule == AdModule::Banner) ShowAdByModule(adModule, placementName, callback);

    const bool isOffline = ReachabilityHandler::Instance().NetworkStatus() == NetworkStatus::NotReachable;
    // Offline, the placement rules are not evaluated at all, so rules with side effects do not run
    // either.
    if (!isOffline && IsAdModuleByPlacementAvailable(adModule, placementName))
        return ShowAdByModule(adModule, placementName, std::move(callback));

    const std::string_view error =
        isOffline ? AdAvailabilityErrorType::NoInternet : AdAvailabilityErrorType::NoAdAvailable;
    if (adModule == AdModule::RewardedVideo) rewardedVideoController.SendAvailabilityCheck(false, placementName, error);
    if (adModule == AdModule::Interstitial) interstitialController.SendAvailabilityCheck(false, placementName, error);
    callback(isOffline ? AdActionResultType::NoInternet : AdActionResultType::NotAvailable);
}

void BaseAdvertisingManager::ShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback) {
    // Hides the banner but leaves isNeedShowBanner set, which lets RefreshBanner bring it back
    // after the full-screen ad.
    if (IsFullScreen(adModule)) bannerController.HideBanner();
    switch (adModule) {
        case AdModule::RewardedVideo: return rewardedVideoController.ShowVideo(placementName, std::move(callback));
        case AdModule::Interstitial: return interstitialController.ShowInterstitial(placementName, std::move(callback));
        case AdModule::Banner:
            isNeedShowBanner = true;
            bannerController.advertisingPlacement = placementName;
            return UpdateBannerVisibility(placementName, std::move(callback));
        default: LogUnknownModule(adModule);
    }
}

void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placementName, AdCallback callback) {
    // Without a wish or an available placement the callback is dropped unanswered, and the banner
    // is hidden even if it was not showing.
    if (isNeedShowBanner && IsAdModuleByPlacementAvailable(AdModule::Banner, placementName)) {
        bannerController.ShowBanner(placementName, std::move(callback));
        OnShowBanner.Raise();
    } else {
        bannerController.HideBanner();
        OnHideBanner.Raise();
    }
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule adModule, AdCallback callback) {
    switch (adModule) {
        case AdModule::RewardedVideo: return rewardedVideoController.HideRewardedVideo(callback);
        case AdModule::Interstitial: return interstitialController.HideInterstitial(callback);
        // Clearing the wish first keeps a later RefreshBanner from showing the banner again.
        case AdModule::Banner: isNeedShowBanner = false; return bannerController.HideBanner(callback);
        default: LogUnknownModule(adModule);
    }
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) {
    // The keys of lockAdReasons serve as the list of known modules; an unknown one is logged and
    // refused.
    if (!lockAdReasons.contains(adModule)) {
        LogUnknownModule(adModule);
        return false;
    }
    return !IsFullScreenAdShowing() && adPlacementsController.IsAdModuleByPlacementAvailable(adModule, placementName);
}

// Reasons pile up, duplicates included, and the module stays locked until its list is empty. A
// module that is not a key of the map makes at() throw.
void BaseAdvertisingManager::LockAd(AdModule adModule, std::string reason) {
    lockAdReasons.at(adModule).push_back(std::move(reason));
    if (adModule == AdModule::Banner) RefreshBanner();
}

void BaseAdvertisingManager::UnlockAd(AdModule adModule, const std::string& reason) {
    std::vector<std::string>& reasons = lockAdReasons.at(adModule);
    // Removes one entry only: after two locks with the same reason, one unlock still leaves the
    // module locked. A reason that is not in the list changes nothing.
    if (const auto first = std::ranges::find(reasons, reason); first != reasons.end()) reasons.erase(first);
    if (adModule == AdModule::Banner) RefreshBanner();
}

bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController.IsShowing() || rewardedVideoController.IsShowing() ||
           crossPromoController.IsShowing();
}

bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable() const {
    return MayShow(AdModule::Interstitial) && crossPromoController.IsInterstitialAvailable();
}

void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    using namespace AdAvailabilityParameterType;
    // The highest priority number puts these rules behind the others of a placement, so locks and
    // services are asked about last.
    constexpr int last = std::numeric_limits<int>::max();
    AddParameter(
        AdModule::Interstitial, DefaultParameter, [this] { return IsInterstitialAvailable(); }, last);
    AddParameter(
        AdModule::Banner, DefaultParameter,
        [this] { return MayShow(AdModule::Banner) && bannerController.HasAvailableService(); }, last);
    AddParameter(
        AdModule::RewardedVideo, DefaultParameter,
        [this] { return MayShow(AdModule::RewardedVideo) && rewardedVideoController.HasAvailableService(); }, last);
    AddParameter(
        AdModule::Interstitial, DefaultCrossPromoAvailability, [this] { return IsCrossPromoInterstitialAvailable(); },
        last);
}

void BaseAdvertisingManager::FillPreDefinedPlacements() {
    for (const AdModule adModule : {AdModule::Interstitial, AdModule::RewardedVideo, AdModule::Banner}) {
        AddPlacement(
            {adModule, AdPlacementType::DefaultPlacement, "", {AdAvailabilityParameterType::DefaultParameter}});
    }
}

void BaseAdvertisingManager::AddParameter(AdModule adModule, std::string name, std::function<bool()> passes,
                                          int priority) {
    // The library's rules take a string argument; the wrapper ignores it, so the rules added here
    // answer the same whatever they are given.
    availabilityParametersLib.Add(
        {adModule, std::move(name), [passes = std::move(passes)](const std::string&) { return passes(); }, priority});
}

void BaseAdvertisingManager::AddPlacement(const AdPlacementModel& model) {
    adPlacementsController.AddPlacement(
        AdPlacementBuilder(availabilityParametersLib, adPlacementsController).CreatePlacementSpec(model));
}

void BaseAdvertisingManager::Controller_OnAdRespond(const AdReport& report) {
    // A banner asked for before it was loaded appears at this point, if the wish still stands.
    if (report.adModule == AdModule::Banner && report.result == AdActionResultType::Success) RefreshBanner();
    OnAdRespond.Raise(report.adModule, report.result);
}

void BaseAdvertisingManager::Controller_OnAdShow(const AdReport& report) {
    // An ad that fails to show never closes, and the banner was hidden for it.
    if (IsFullScreen(report.adModule) && report.result == AdActionResultType::Error) RefreshBanner();
    OnAdShow.Raise(report.adModule, report.result);
}

void BaseAdvertisingManager::Controller_OnAdHide(const AdReport& report) {
    // The banner is settled before OnAdHide is raised, so listeners find it already decided. It
    // returns only if no other full-screen ad is showing.
    if (IsFullScreen(report.adModule)) RefreshBanner();
    OnAdHide.Raise(report.adModule, report.result);
}

void BaseAdvertisingManager::LogMissingService(const std::type_info& type) {
    CustomDebug::LogErrorFormat("Service with type {0} is empty", TypeName(type));
}

}  // namespace Inkvale
