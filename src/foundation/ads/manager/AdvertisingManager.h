/*
 * Declares the ad manager that applies the game's rules on top of the base manager.
 * InitializeService is the entry for the start-up queue and leads to Initialize, which must run
 * before the accessors for the player's facts and the test data can be used. After that, requests
 * go through TryShowAdByModule and the Controller overrides react to the results. Those overrides
 * share the time of the last close, the count of interstitials and the click flag.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "foundation/ads/manager/AdsRewardedVideoPlacementsController.h"
#include "foundation/ads/manager/BaseAdvertisingManager.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

struct InitQueueServiceAttribute;

/// The ad manager with the standard placements: it keeps a pause between full-screen ads, and asks for an interstitial
/// by itself after the background and after a while without a touch.
class AdvertisingManager : public BaseAdvertisingManager, public IInitializableService {
public:
    /// The registered manager; null before the start-up queue has reached it.
    static Ref<IAdvertisingManager> Instance();
    static InitQueueServiceAttribute InitQueueService();

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Initialize(const IAdvertisingManagerSettings& settings) override;
    void TryShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback = nullptr) override;
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placementName) const override;
    void CreateInactivityTimer(std::function<bool()> updateTimerCondition) override;

    // Throws while no record with the in-game rules has been taken, as the delay comes from them.
    bool IsInterstitialDelayEnded() const;
    // Gives 0 when there is no inactivity timer.
    static float InactivityTime();
    bool IsCrossPromoAvailable() const;

    /// Each throws while there is none.
    const IInGameAdvertisingAbTestData& InGameAdvertisingAbTestData() const;
    IAdvertisingNecessaryInfo& AdvertisingNecessaryInfo() const;
    const ICrossPromoAdvertisingAbTestData& CrossPromoAdvertisingAbTestData() const;

protected:
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdHide(const AdReport& report) override;
    void Controller_OnAdRespond(const AdReport& report) override;
    void Controller_OnAdShow(const AdReport& report) override;
    void Controller_OnAdClick(const AdReport& report) override;

private:
    static void SetSoundBlocked(bool isBlocked);
    void TakeAbTestData(const std::shared_ptr<IAdvertisingAbTestData>& record);
    bool IsCrossPromoTurn() const;
    // Used both when a banner has loaded and when the player's level changes.
    void ShowDefaultBanner() { TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement); }
    void ApplicationState_OnEnteredBackground(bool isInBackground);
    void InactivityTimer_OnUpdate();

    // Set when a full-screen ad closes, not when it is shown.
    DateTime lastInterstitialShowDateTime;
    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingNecessaryInfo;
    // Null until a matching record is taken; the last such record wins.
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData;
    std::shared_ptr<ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData;
    AdsRewardedVideoPlacementsController adsRewardedVideoPlacementsController;
    // Failed shows are not counted.
    int interstitialTimesShown = 0;
    // Set by a click on a full-screen ad and cleared at the next hide, where it turns a Success
    // into a Click for analytics.
    bool isAdClick = false;
};

}  // namespace Inkvale
