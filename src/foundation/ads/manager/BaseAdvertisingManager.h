#pragma once

#include "foundation/ads/controllers/BannerController.h"
#include "foundation/ads/controllers/CrossPromoController.h"
#include "foundation/ads/controllers/InterstitialController.h"
#include "foundation/ads/controllers/RewardedVideoController.h"
#include "foundation/ads/manager/AdvertisingManagerSettings.h"
#include "foundation/ads/placements/AdAvailabilityParametersLib.h"
#include "foundation/ads/placements/AdPlacementsController.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/ServicesInitializer.h"

namespace Inkvale {

/// The machinery of the ad manager: a controller for each module, the placement tree, the locks and the wish for a
/// banner. It starts the SDKs.
class BaseAdvertisingManager : public ServicesInitializer, public IAdvertisingManager {
public:
    /// One of them is raised at every decision about the banner, changed or not.
    static inline Event<> OnShowBanner;
    static inline Event<> OnHideBanner;

    BaseAdvertisingManager();

    /// The settings keep the services alive.
    virtual void Initialize(const IAdvertisingManagerSettings& settings);
    /// A banner request that succeeds is answered twice.
    void TryShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback = nullptr) override;
    void TryHideAdByModule(AdModule adModule, AdCallback callback = nullptr) override;
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) override;
    void LockAd(AdModule adModule, std::string reason) override;
    void UnlockAd(AdModule adModule, const std::string& reason) override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return bannerController.IsShowing(); }

    /// The started SDK of that class; null, with a log line, when there is none.
    template <class T>
    Ref<T> GetService() const {
        for (const auto& service : AvailableServices()) {
            if (const Ref<T> found = service.template As<T>()) return found;
        }
        LogMissingService(typeid(T));
        return nullptr;
    }

protected:
    virtual bool IsCrossPromoInterstitialAvailable() const;
    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    virtual void Controller_OnAdHide(const AdReport& report);
    virtual void Controller_OnAdRespond(const AdReport& report);
    virtual void Controller_OnAdShow(const AdReport& report);
    virtual void Controller_OnAdClick(const AdReport& report) { OnAdClick.Raise(report.adModule); }

    static bool IsFullScreen(AdModule adModule) {
        return adModule == AdModule::Interstitial || adModule == AdModule::RewardedVideo;
    }
    bool IsInterstitialAvailable() const {
        return MayShow(AdModule::Interstitial) && interstitialController.HasAvailableService();
    }
    void AddParameter(AdModule adModule, std::string name, std::function<bool()> passes, int priority = 0);
    void AddPlacement(const AdPlacementModel& model);

    AdPlacementsController adPlacementsController;

private:
    static void LogMissingService(const std::type_info& type);
    bool MayShow(AdModule adModule) const { return !IsFullScreenAdShowing() && lockAdReasons.at(adModule).empty(); }
    void ShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback);
    void UpdateBannerVisibility(const std::string& placementName, AdCallback callback);
    void RefreshBanner() { UpdateBannerVisibility(bannerController.advertisingPlacement, nullptr); }

    AdAvailabilityParametersLib availabilityParametersLib;
    InterstitialController interstitialController;
    RewardedVideoController rewardedVideoController;
    BannerController bannerController;
    CrossPromoController crossPromoController;
    bool isNeedShowBanner = false;
    std::map<AdModule, std::vector<std::string>> lockAdReasons{
        {AdModule::Banner, {}}, {AdModule::Interstitial, {}}, {AdModule::RewardedVideo, {}}};
};

}  // namespace Inkvale
